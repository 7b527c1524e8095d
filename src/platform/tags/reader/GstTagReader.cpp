/*
 * Reads a file's title, artist, album, track number, year and length through GStreamer's
 * discoverer. GStreamer is started if needed, and a discoverer with a two-second limit is made.
 * The path is turned into a file URI and probed synchronously, and the fields are copied out of
 * the tag list it reports. Any failure on the way returns nullopt, never partial tags. Each
 * GStreamer object is held by an owning pointer, so early returns free it.
 */
#include "platform/tags/reader/GstTagReader.h"

#include "platform/fs/FileName.h"
#include "platform/media/engine/GstPtr.h"
#include "platform/media/engine/GstRuntime.h"
#include "platform/tags/reader/ShownText.h"
#include "platform/tags/TagsLog.h"

#include <gst/pbutils/pbutils.h>

#include <climits>

namespace sonavex::tags {
namespace {

// A file not analysed within this time fails discovery and gives nullopt.
constexpr GstClockTime DiscoverTimeout = 2 * GST_SECOND;

struct DiscovererInfoUnref {
    void operator()(GstDiscovererInfo *info) const { gst_discoverer_info_unref(info); }
};
using DiscovererPtr = std::unique_ptr<GstDiscoverer, media::GstObjectUnref>;
using InfoPtr = std::unique_ptr<GstDiscovererInfo, DiscovererInfoUnref>;

QString tagText(const GstTagList *list, const char *tag)
{
    gchar *value = nullptr;
    if (!gst_tag_list_get_string(list, tag, &value))
        return {};
    // The string comes back as a copy the caller must free; this pointer frees it once converted.
    const media::GCharPtr owned(value);
    return shownText(QString::fromUtf8(value));
}

int tagYear(const GstTagList *list)
{
    GstDateTime *dateTime = nullptr;
    // The date-time tag is preferred and the plain date is the fallback. A date without a year
    // gives 0, the same as no date.
    if (gst_tag_list_get_date_time(list, GST_TAG_DATE_TIME, &dateTime)) {
        const int year = gst_date_time_has_year(dateTime) ? gst_date_time_get_year(dateTime) : 0;
        gst_date_time_unref(dateTime);
        return year;
    }
    GDate *date = nullptr;
    if (gst_tag_list_get_date(list, GST_TAG_DATE, &date)) {
        const int year = g_date_valid(date) ? g_date_get_year(date) : 0;
        g_date_free(date);
        return year;
    }
    return 0;
}

} // namespace

std::optional<TrackTags> readTagsWithGStreamer(const QString &path)
{
    if (!media::ensureGstreamer())
        return std::nullopt;
    GError *error = nullptr;
    const DiscovererPtr discoverer(gst_discoverer_new(DiscoverTimeout, &error));
    // Wrapped at once, so the error is freed whether or not the discoverer was made.
    const media::GErrorPtr newError(error);
    if (!discoverer)
        return std::nullopt;
    const media::GCharPtr uri(gst_filename_to_uri(platform::encodeName(path).constData(), nullptr));
    if (!uri)
        return std::nullopt;
    error = nullptr;
    const InfoPtr info(gst_discoverer_discover_uri(discoverer.get(), uri.get(), &error));
    const media::GErrorPtr discoverError(error);
    // A failed probe can still return info, so only GST_DISCOVERER_OK counts as success.
    if (!info || gst_discoverer_info_get_result(info.get()) != GST_DISCOVERER_OK) {
        qCDebug(lcTags) << path << "not read by GStreamer either"
                        << (discoverError ? discoverError->message : "");
        return std::nullopt;
    }
    TrackTags tags;
    const GstClockTime duration = gst_discoverer_info_get_duration(info.get());
    // Nanoseconds to milliseconds, truncated: 183,456,789,012 ns gives 183456 ms.
    if (GST_CLOCK_TIME_IS_VALID(duration))
        tags.lengthMs = qint64(duration / GST_MSECOND);
    // Without a tag list the texts stay empty while the length is kept.
    if (const GstTagList *list = gst_discoverer_info_get_tags(info.get())) {
        tags.title = tagText(list, GST_TAG_TITLE);
        tags.artist = tagText(list, GST_TAG_ARTIST);
        tags.album = tagText(list, GST_TAG_ALBUM);
        guint track = 0;
        if (gst_tag_list_get_uint(list, GST_TAG_TRACK_NUMBER, &track))
            tags.trackNumber = int(std::min<guint>(track, INT_MAX));
        tags.year = tagYear(list);
    }
    return tags;
}

} // namespace sonavex::tags
