/*
 * Stands in for audio hardware in tests: a GStreamer device provider offers the names a test plugs
 * in as Audio/Sink devices, and each device builds a fakesink that counts the buffers played on
 * it. plug and unplug only record names until a monitor has started the provider, whose start then
 * creates and announces them; afterwards they announce each change at once. Counts are written on
 * streaming threads and read under the same mutex.
 */
#include "FakeAudioOutputs.h"

#include <gst/gst.h>

#include <QHash>
#include <QMutex>
#include <QStringList>

namespace {

QMutex lock;
QHash<QString, int> played;   // guarded by lock: the sinks count on streaming threads
// Null value: plugged while no provider ran; start fills it in.
QHash<QString, GstDevice *> plugged;

struct FakeAudioDevice {
    GstDevice parent;
};
struct FakeAudioDeviceClass {
    GstDeviceClass parent_class;
};
G_DEFINE_TYPE(FakeAudioDevice, fake_audio_device, GST_TYPE_DEVICE)

void onHandoff(GstElement *, GstBuffer *, GstPad *, gpointer name)
{
    const QMutexLocker locker(&lock);
    ++played[QString::fromUtf8(static_cast<const char *>(name))];
}

GstElement *createElement(GstDevice *device, const gchar *name)
{
    GstElement *sink = gst_element_factory_make("fakesink", name);
    // sync paces buffers by the clock; signal-handoffs emits handoff per buffer for onHandoff to
    // count.
    g_object_set(sink, "sync", TRUE, "signal-handoffs", TRUE, nullptr);
    // The display name is a fresh copy owned by the closure and freed with g_free when the handler
    // goes away.
    g_signal_connect_data(sink, "handoff", G_CALLBACK(onHandoff), gst_device_get_display_name(device),
                          GClosureNotify(+[](gpointer data, GClosure *) { g_free(data); }), GConnectFlags(0));
    return sink;
}

void fake_audio_device_class_init(FakeAudioDeviceClass *klass)
{
    GST_DEVICE_CLASS(klass)->create_element = createElement;
}
void fake_audio_device_init(FakeAudioDevice *) {}

GstDevice *newDevice(const QString &name)
{
    GstCaps *caps = gst_caps_from_string("audio/x-raw");
    auto *device = GST_DEVICE(g_object_new(fake_audio_device_get_type(), "display-name", name.toUtf8().constData(),
                                           "device-class", "Audio/Sink", "caps", caps, nullptr));
    // The caps property keeps its own reference.
    gst_caps_unref(caps);
    return device;
}

struct FakeAudioProvider {
    GstDeviceProvider parent;
};
struct FakeAudioProviderClass {
    GstDeviceProviderClass parent_class;
};
G_DEFINE_TYPE(FakeAudioProvider, fake_audio_provider, GST_TYPE_DEVICE_PROVIDER)

GList *probe(GstDeviceProvider *)
{
    GList *devices = nullptr;
    for (const QString &name : plugged.keys())
        devices = g_list_append(devices, newDevice(name));
    return devices;
}

gboolean start(GstDeviceProvider *provider)
{
    for (auto it = plugged.begin(); it != plugged.end(); ++it) {
        it.value() = newDevice(it.key());
        gst_device_provider_device_add(provider, it.value());
    }
    return TRUE;
}

void fake_audio_provider_class_init(FakeAudioProviderClass *klass)
{
    auto *providerClass = GST_DEVICE_PROVIDER_CLASS(klass);
    providerClass->probe = probe;
    providerClass->start = start;
    gst_device_provider_class_set_static_metadata(providerClass, "Test audio outputs", "Audio/Sink",
                                                  "Outputs a test plugs in", "Sonavex tests");
}
void fake_audio_provider_init(FakeAudioProvider *) {}

constexpr const char *ProviderName = "sonavextestaudio";

// The provider's one instance, when a monitor has started it.
GstDeviceProvider *runningProvider()
{
    // The factory returns a referenced provider; an unstarted one is released and reported as
    // null, so callers unref only a non-null result.
    GstDeviceProvider *provider = gst_device_provider_factory_get_by_name(ProviderName);
    if (provider && !gst_device_provider_is_started(provider)) {
        gst_object_unref(provider);
        return nullptr;
    }
    return provider;
}

} // namespace

namespace fakeaudio {

void registerProvider()
{
    // A null plugin registers the provider statically in this process.
    gst_device_provider_register(nullptr, ProviderName, GST_RANK_PRIMARY, fake_audio_provider_get_type());
}

void plug(const QString &name)
{
    GstDeviceProvider *provider = runningProvider();
    GstDevice *device = provider ? newDevice(name) : nullptr;
    plugged.insert(name, device);
    if (provider) {
        gst_device_provider_device_add(provider, device);
        gst_object_unref(provider);
    }
}

void unplug(const QString &name)
{
    GstDevice *device = plugged.take(name);
    if (GstDeviceProvider *provider = runningProvider()) {
        // Names plugged before the provider ran have no device to remove.
        if (device)
            gst_device_provider_device_remove(provider, device);
        gst_object_unref(provider);
    }
}

int buffersPlayedOn(const QString &name)
{
    const QMutexLocker locker(&lock);
    return played.value(name);
}

QString idOf(const QString &name)
{
    return QStringLiteral("fakesink:") + name;
}

} // namespace fakeaudio
