// GIO's headers go first: they name struct members after Qt's keywords.
#include "platform/desktop/gsettings_background_colour.h"

#include "platform/desktop/colour_code.h"

#include <gio/gio.h>
#include <memory>

namespace tintora::platform {
namespace {

struct SchemaUnref {
    void operator()(GSettingsSchema* schema) const { g_settings_schema_unref(schema); }
};
struct KeyUnref {
    void operator()(GSettingsSchemaKey* key) const { g_settings_schema_key_unref(key); }
};
struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

// Whether the schema has a string key that takes this value. Checked first,
// because GSettings treats a wrong key or value as a programming error.
bool acceptsString(GSettingsSchema* schema, const std::string& name, const std::string& value) {
    if (!g_settings_schema_has_key(schema, name.c_str())) {
        return false;
    }
    std::unique_ptr<GSettingsSchemaKey, KeyUnref> key(
        g_settings_schema_get_key(schema, name.c_str()));
    if (!g_variant_type_equal(g_settings_schema_key_get_value_type(key.get()),
                              G_VARIANT_TYPE_STRING)) {
        return false;
    }
    GVariant* candidate = g_variant_ref_sink(g_variant_new_string(value.c_str()));
    const bool inRange = g_settings_schema_key_range_check(key.get(), candidate);
    g_variant_unref(candidate);
    return inRange;
}

} // namespace

GSettingsBackground gnomeBackground() {
    return {"org.gnome.desktop.background", "primary-color", "color-shading-type", "solid"};
}

GSettingsBackground cinnamonBackground() {
    return {"org.cinnamon.desktop.background", "primary-color", "color-shading-type", "solid"};
}

GSettingsBackground mateBackground() {
    return {"org.mate.background", "primary-color", "color-shading-type", "solid"};
}

GSettingsBackgroundColour::GSettingsBackgroundColour(GSettingsBackground where)
    : where_(std::move(where)) {}

void GSettingsBackgroundColour::setBackgroundColour(std::int32_t longColour) {
    setColourCode(colourCodeOf(longColour));
}

bool GSettingsBackgroundColour::setColourCode(const std::string& colourCode) {
    if (!isColourCode(colourCode)) {
        return false;
    }
    // Looking the schema up first matters: GSettings ends the process when
    // asked for a schema that is not installed.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (source == nullptr) {
        return false;
    }
    std::unique_ptr<GSettingsSchema, SchemaUnref> schema(
        g_settings_schema_source_lookup(source, where_.schema.c_str(), TRUE));
    if (!schema || !acceptsString(schema.get(), where_.colourKey, colourCode) ||
        !acceptsString(schema.get(), where_.shadingKey, where_.solidShading)) {
        return false;
    }
    std::unique_ptr<GSettings, ObjectUnref> settings(
        g_settings_new_full(schema.get(), nullptr, nullptr));
    // Both keys change in one step, so the desktop redraws once.
    g_settings_delay(settings.get());
    const bool written =
        g_settings_set_string(settings.get(), where_.shadingKey.c_str(),
                              where_.solidShading.c_str()) &&
        g_settings_set_string(settings.get(), where_.colourKey.c_str(), colourCode.c_str());
    if (written) {
        g_settings_apply(settings.get());
    } else {
        g_settings_revert(settings.get());
    }
    // Writes are asynchronous; make sure they reach the store.
    g_settings_sync();
    return written;
}

} // namespace tintora::platform
