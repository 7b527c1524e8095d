/*
 * Lists the desktop's audio sinks through a GStreamer device monitor and builds sinks for them by
 * a stored identity. The identity joins the sink's factory name with the device string the sink is
 * pointed at, or with the display name where there is none. A BusWatch on the monitor's bus turns
 * device added, removed and changed messages into changed(). makeSink recreates each device's
 * element and keeps the first whose identity matches, so the identity is read off the element that
 * is handed out.
 */
#include "platform/media/engine/AudioOutputs.h"

#include "platform/media/engine/BusWatch.h"
#include "platform/media/engine/GstRuntime.h"
#include "platform/media/MediaLog.h"

#include <QCoreApplication>
#include <QPointer>

namespace sonavex::media {

namespace {

// The string property a sink element is pointed at its device with.
const char *devicePropertyOf(GstElement *sink)
{
    // The first of these names that the sink's class has as a string property is used; a sink with
    // none is identified by its display name.
    for (const char *name : {"device", "target-object", "path"}) {
        const GParamSpec *spec = g_object_class_find_property(G_OBJECT_GET_CLASS(sink), name);
        if (spec && spec->value_type == G_TYPE_STRING)
            return name;
    }
    return nullptr;
}

template <typename Visit>
void forEachDevice(GstDeviceMonitor *monitor, Visit visit)
{
    GList *devices = gst_device_monitor_get_devices(monitor);
    for (GList *item = devices; item; item = item->next)
        visit(GST_DEVICE(item->data));
    // The list holds a reference to each device, dropped here after the visits, so a visitor must
    // not keep a device.
    g_list_free_full(devices, gst_object_unref);
}

// The output's identity, read off `sink`, the element the device makes.
QString idOf(GstDevice *device, GstElement *sink)
{
    GCharPtr displayName(gst_device_get_display_name(device));
    const QString name = QString::fromUtf8(displayName.get());
    // With no element only the display name is returned, without a kind prefix.
    if (!sink)
        return name;
    GstElementFactory *factory = gst_element_get_factory(sink);
    const QString kind = factory ? QString::fromUtf8(GST_OBJECT_NAME(factory)) : QString();
    QString target;
    if (const char *property = devicePropertyOf(sink)) {
        gchar *value = nullptr;
        g_object_get(sink, property, &value, nullptr);
        target = QString::fromUtf8(GCharPtr(value).get());
    }
    // For example, a sink from factory alsasink whose device property reads hw:1 gives
    // "alsasink:hw:1"; an empty device string falls back to the display name.
    return kind + u':' + (target.isEmpty() ? name : target);
}

} // namespace

QString audioOutputId(GstDevice *device)
{
    GstElement *sink = gst_device_create_element(device, nullptr);
    const QString id = idOf(device, sink);
    // The element made only to read the identity is sunk and released here, since it is returned
    // floating.
    if (sink)
        gst_object_unref(gst_object_ref_sink(sink));
    return id;
}

AudioOutputMonitor::AudioOutputMonitor(QObject *parent) : AudioOutputList(parent)
{
    // Without GStreamer the monitor stays null, so outputs lists nothing and makeSink returns
    // nullptr.
    if (!ensureGstreamer())
        return;
    m_monitor.reset(gst_device_monitor_new());
    // Only audio sink devices are listed and watched.
    gst_device_monitor_add_filter(m_monitor.get(), "Audio/Sink", nullptr);
    m_watch = new BusWatch(BusPtr(gst_device_monitor_get_bus(m_monitor.get())),
                           [this](GstMessage *message) {
                               const GstMessageType type = GST_MESSAGE_TYPE(message);
                               if (type == GST_MESSAGE_DEVICE_ADDED || type == GST_MESSAGE_DEVICE_REMOVED
                                   || type == GST_MESSAGE_DEVICE_CHANGED)
                                   Q_EMIT changed();
                           },
                           this);
    if (!gst_device_monitor_start(m_monitor.get()))
        qCDebug(lcMedia) << "no audio device providers: only the default output is offered";
}

AudioOutputMonitor::~AudioOutputMonitor()
{
    if (m_monitor)
        gst_device_monitor_stop(m_monitor.get());
}

AudioOutputMonitor &AudioOutputMonitor::shared()
{
    // Goes with the application, while its event loop and GStreamer are still there.
    static QPointer<AudioOutputMonitor> monitor;
    // QPointer becomes null once the application deletes the monitor, so a later call builds a new
    // one.
    if (!monitor)
        monitor = new AudioOutputMonitor(QCoreApplication::instance());
    return *monitor;
}

QList<AudioOutput> AudioOutputMonitor::outputs() const
{
    QList<AudioOutput> found;
    if (!m_monitor)
        return found;
    forEachDevice(m_monitor.get(), [&found](GstDevice *device) {
        GCharPtr name(gst_device_get_display_name(device));
        found.append({audioOutputId(device), QString::fromUtf8(name.get())});
    });
    return found;
}

GstElement *AudioOutputMonitor::makeSink(const QString &id) const
{
    GstElement *sink = nullptr;
    if (!m_monitor || id.isEmpty())
        return sink;
    // The element that tells an output's identity is the one handed out.
    forEachDevice(m_monitor.get(), [&](GstDevice *device) {
        // After a match the remaining devices are skipped; forEachDevice still releases them.
        if (sink)
            return;
        GstElement *made = gst_device_create_element(device, nullptr);
        if (made && idOf(device, made) == id)
            sink = made; // still floating, for the pipeline to take
        else if (made)
            gst_object_unref(gst_object_ref_sink(made));
    });
    return sink;
}

} // namespace sonavex::media
