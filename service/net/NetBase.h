#pragma once

#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "service/ads/EAdNetworkType.h"
#include "service/ads/EAdUnitType.h"
#include "service/net/NetInfo.h"
#include "service/net/NetSettings.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Behaviour;
class Sprite;
class Texture;
}  // namespace eng

namespace service {

// Answers whether the custom-events channel has started.
using Dl_OnEvents = std::function<void(bool _isStatus)>;
// An image download: the bytes, or nullopt on a transport or server error.
using Dl_OnLoadImage = std::function<void(const std::optional<std::string>& _bytes)>;
// The downloaded image as a texture or a sprite; null on any failure.
using Dl_OnLoadTexture = std::function<void(std::shared_ptr<eng::Texture> _texture)>;
using Dl_OnLoadSprite = std::function<void(std::shared_ptr<eng::Sprite> _sprite)>;

// The request pipeline: composes URLs, sends forms, decides what goes out at
// once and what waits in the queue, retries the queue's head, inflates gzip
// replies, batches the custom events and downloads images. Every send is a
// timed sequence on the sequence host, so all of it runs on the main thread;
// retry and batching waits count frame time.
class NetBase {
public:
    // The queue holds at most this many requests, and at most this many
    // bytes of URLs and forms (reports pile up while a server is down); more
    // are dropped.
    static constexpr std::size_t kQueueLimit = 233;
    static constexpr std::size_t kQueueByteLimit = 256u << 10;
    static constexpr float kRetryDelaySeconds = 8.9f;
    static constexpr float kEventsPeriodSeconds = 5.5f;
    // The largest image download (encoded bytes); images are also bounded in
    // pixels when decoded.
    static constexpr std::size_t kMaxImageBytes = 4u << 20;
    // A request with a deadline still gets this long, however late it starts.
    static constexpr int kShortestTimeoutMs = 1000;

    // "?id=...&token=..." appended to every API URL; "" until Init.
    static std::string _AUTH_TOKEN;

    NetBase() = default;
    virtual ~NetBase();
    NetBase(const NetBase&) = delete;
    NetBase& operator=(const NetBase&) = delete;

    // Remembers the host and the settings and sets the authentication suffix.
    // The token is registered as a secret of the log.
    void Init(eng::Behaviour* host, NetSettings settings);

    // Dispatches a request by its command: at once, in the session slot, or
    // through the queue.
    void Send(NetInfo info);

    // Bundle, GAID, GaidType, OSint: the fields every form starts with.
    PostParams GetDefaultParams() const;
    // Appends a field; an empty text is left out. Numbers are decimal text,
    // booleans "1" or "0".
    static void AddPostParams(PostParams& list, std::string_view _key, std::string_view _value);
    static void AddPostParams(PostParams& list, std::string_view _key, int _value);
    static void AddPostParams(PostParams& list, std::string_view _key, bool _value);
    static void AddPostParams(PostParams& list, std::string_view _key, const char* _value) {
        AddPostParams(list, _key, std::string_view(_value ? _value : ""));
    }
    // The common fields of ad events.
    PostParams SendEventDefault(EAdNetworkType::E _eAdNetworkType, int _adUnitPrice,
                                std::string_view _zeloAdId, EAdUnitType::E _eAdUnitType) const;
    // The frame's game time since start in whole microseconds.
    std::string GetTime() const;

    // Starts the custom-events channel once; later calls change nothing.
    void SetEventsUID(Dl_OnEvents onEvents, std::string _uId);

    // Downloads an image (a plain GET); the callback gets its bytes.
    void LoadImageBytes(std::string _url, Dl_OnLoadImage onLoad);
    // The same, decoded (PNG or JPEG); bytes that are no image give null.
    void LoadTexture(std::string _url, Dl_OnLoadTexture onLoad);
    // A sprite of the whole downloaded texture around `pivot`.
    void LoadSprite(std::string _url, float _pixelsPerUnit, eng::Vec2 _pivot,
                    Dl_OnLoadSprite onLoad);

    // Pure: the reply text of a body. With `gzip`, a body that begins with the
    // gzip magic is inflated (at most maxInflated bytes; corrupt or too large:
    // nullopt); any other body is taken as text. Text is made valid UTF-8.
    static std::optional<std::string> DecodeReply(std::string_view body, bool gzip,
                                                  std::size_t maxInflated);

    // The reserve file's URL for this device and account.
    std::string ReserveUrl() const;

    // State, for the builders and for tests.
    std::size_t QueueSize() const { return ml_netOthers.size(); }
    std::size_t QueueBytes() const { return m_queueBytes; }
    // Whether the queue takes one more request of this many bytes.
    bool QueueHasRoom(std::size_t bytes) const {
        return ml_netOthers.size() < kQueueLimit && m_queueBytes + bytes <= kQueueByteLimit;
    }
    // What a request holds in memory: its URL and form.
    static std::size_t Footprint(const NetInfo& info);
    const std::deque<std::string>& Events() const { return ml_events; }
    bool IsSendAndWait() const { return m_isSendAndWait; }
    // The session-time send in flight (its handle ends with it).
    const eng::SequenceHandle& SessionSend() const { return m_sequenceSessions; }
    const std::string& EventsUrl() const { return m_urlRequestEvents; }
    const std::string& EventsUid() const { return m_uID; }
    const NetSettings& Settings() const { return m_settings; }

protected:
    // Queues one custom event text for the next batch. While the server is
    // unreachable the list would grow for ever; past kMaxEvents the newest
    // events are dropped (the oldest may be in the batch in flight).
    void AddEventText(std::string text);

public:
    static constexpr std::size_t kMaxEvents = 1000;

protected:
private:
    enum class SendKind { AtOnce, Session, QueueHead };

    eng::SequenceHandle StartSend(NetInfo info, bool delay, SendKind kind);
    eng::Sequence IESend(NetInfo info, bool delay, SendKind kind, std::uint64_t serial);
    void Finish(NetInfo& info, bool success, const std::string& text, SendKind kind,
                std::uint64_t serial);
    void IsNextOthers(bool delay);
    eng::Sequence IEEvents();
    void OnReceiveSendEvents(const std::string& text, const std::any& status);
    void Invoke(const NetInfo& info, const std::string& text, const std::any& extra);

    eng::Behaviour* m_sequenceHost = nullptr;
    eng::SequenceHandle m_sequenceSessions;
    std::uint64_t m_sessionSerial = 0;  // which session send holds the slot
    std::deque<NetInfo> ml_netOthers;
    std::size_t m_queueBytes = 0;
    eng::SequenceHandle m_sequenceOthers;
    std::string m_uID = "0";
    std::string m_urlRequestEvents;
    std::deque<std::string> ml_events;
    eng::SequenceHandle m_sequenceEvents;
    bool m_isSendAndWait = false;
    std::size_t m_batchCount = 0;  // events in the batch in flight
    bool m_eventsOverflowLogged = false;
    NetSettings m_settings;
    std::vector<eng::SequenceHandle> m_sequences;  // every one started, to stop them at the end
};

}  // namespace service
