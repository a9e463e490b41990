#pragma once

#include "platform/api/registry_store.h"

namespace tintora {

// Passes every call on to the store below and, while recording, keeps the
// first non-zero status of a call. The value editor keeps only the status of
// a write's last call, the close, so a failed store of the value itself would
// not show there.
class WriteOutcomeStore : public platform::RegistryStore {
public:
    explicit WriteOutcomeStore(platform::RegistryStore& store) : store_(store) {}

    void startRecording() {
        recording_ = true;
        firstFailure_ = platform::registry_status::Success;
    }
    void stopRecording() { recording_ = false; }
    // The first non-zero status since recording started; 0 when none.
    std::int32_t firstFailure() const { return firstFailure_; }

    std::int32_t openKey(platform::RegistryKey root, std::string_view subKeyPath,
                         std::uint32_t access, platform::RegistryKey& key) override {
        return note(store_.openKey(root, subKeyPath, access, key));
    }
    std::int32_t queryValue(platform::RegistryKey key, std::string_view valueName,
                            std::uint32_t& type, std::byte* buffer, std::uint32_t& size) override {
        return note(store_.queryValue(key, valueName, type, buffer, size));
    }
    std::int32_t setValue(platform::RegistryKey key, std::string_view valueName, std::uint32_t type,
                          const std::byte* data, std::uint32_t size) override {
        return note(store_.setValue(key, valueName, type, data, size));
    }
    std::int32_t enumKey(platform::RegistryKey key, std::uint32_t index, char* buffer,
                         std::uint32_t bufferSize) override {
        return store_.enumKey(key, index, buffer, bufferSize);
    }
    std::int32_t closeKey(platform::RegistryKey key) override { return note(store_.closeKey(key)); }

private:
    std::int32_t note(std::int32_t status) {
        if (recording_ && status != platform::registry_status::Success &&
            firstFailure_ == platform::registry_status::Success)
            firstFailure_ = status;
        return status;
    }

    platform::RegistryStore& store_;
    bool recording_ = false;
    std::int32_t firstFailure_ = platform::registry_status::Success;
};

} // namespace tintora
