// Web view host on GTK 3 + WebKitGTK 4.1.
#include "platform/webview_host.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include "platform/main_thread.h"

namespace quarn::platform {

namespace {

// Opens one GTK window around a WebKitGTK view, serves the page's files from memory under the
// app's own scheme, and carries JSON messages between page and host. create_window builds a
// Window, hands its raw pointer to the WebKit and GTK callbacks, then starts the first load; run
// blocks until the window's destroy signal ends the loop. A page request goes through serve to the
// asset source, and a page call goes through on_message to the bridge handler, whose answer may
// come later. Both check against the same app_origin, as do navigation and camera decisions.
constexpr const char* kHandlerName = "quarnBridge";

// The key is written into the script where the "@KEY@" stands; it lives in this closure only.
const char* kBridgeScript = R"JS((function () {
  if (window.__quarnBridge) return;
  var key = '@KEY@';
  // Taken now, before any page script runs, so the page cannot swap the channel.
  var channel = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.quarnBridge;
  var post = channel ? channel.postMessage.bind(channel) : null;
  var parse = JSON.parse, stringify = JSON.stringify;
  function invoke(cmd, args) {
    if (!post) return Promise.reject('The native bridge is not available');
    var message;
    try {
      if (args instanceof ArrayBuffer || ArrayBuffer.isView(args)) {
        var bytes = args instanceof ArrayBuffer ? new Uint8Array(args)
          : new Uint8Array(args.buffer, args.byteOffset, args.byteLength);
        message = stringify({ cmd: String(cmd), bytes: Array.from(bytes) });
      } else {
        message = stringify({ cmd: String(cmd), args: args === undefined ? {} : args });
      }
    } catch (e) { return Promise.reject(String(e)); }
    return post(key + message).then(function (text) {
      var reply;
      try { reply = parse(text); } catch (e) { throw 'Invalid reply from the native side'; }
      if (reply.ok) return reply.value;
      throw reply.error;
    }, function (e) { throw e && e.message ? e.message : String(e); });
  }
  Object.defineProperty(window, '__quarnBridge', {
    value: Object.freeze({ invoke: invoke }), writable: false, configurable: false, enumerable: false
  });
})();
)JS";

// The bridge's key of this start: 32 random bytes as hexadecimal. Every message must begin with
// it; the script that holds it is placed in the app's top frame only, so a message without it
// comes from elsewhere (another frame, or page code posting to the handler by hand).
std::string new_bridge_key() {
  unsigned char bytes[32];
  // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop
  // continues from `got` until all 32 bytes are filled. An interrupted call gives -1 with EINTR,
  // adds nothing and is tried again.
  for (std::size_t got = 0; got < sizeof bytes;) {
    const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0 && errno != EINTR) std::abort();  // no randomness: no key can be trusted
    if (n > 0) got += static_cast<std::size_t>(n);
  }
  static constexpr char digits[] = "0123456789abcdef";
  std::string key;
  // Each byte becomes two digits, high half first: 0xa7 gives 'a' (10) then '7', so the key is 64
  // characters long. Hexadecimal digits need no escaping between the quotes of the script.
  for (unsigned char b : bytes) key += {digits[b >> 4], digits[b & 15]};
  return key;
}

// Compared in a time that does not tell how much of the key a guess got right.
bool starts_with_key(std::string_view text, std::string_view key) {
  // This check must come first, since the loop reads text[i] for the whole length of the key. The
  // early return depends on the length alone, not on any character of the key.
  if (text.size() < key.size()) return false;
  unsigned char differ = 0;
  // XOR gives 0 for equal characters and OR keeps any bit once set: 'a' against 'b' leaves 0x03,
  // and later matches cannot clear it. Leaving the loop at the first mismatch would make the time
  // depend on its position.
  for (std::size_t i = 0; i < key.size(); ++i) differ |= static_cast<unsigned char>(text[i] ^ key[i]);
  return differ == 0;
}

// Reduces an address to scheme, host and any explicit port, the form in which app_origin is
// written, so callers can compare with plain equality. A null address, or an origin WebKit has no
// text for, gives an empty string, which cannot equal app_origin because that contains "://".
std::string origin_of(const char* uri) {
  if (uri == nullptr) return {};
  WebKitSecurityOrigin* origin = webkit_security_origin_new_for_uri(uri);
  if (origin == nullptr) return {};
  gchar* text = webkit_security_origin_to_string(origin);
  std::string result = text != nullptr ? text : "";
  g_free(text);
  webkit_security_origin_unref(origin);
  return result;
}

// Builds the failure reply that the page's script parses and turns into a rejected promise.
// Quotes, backslashes and control characters are escaped so that the text stays one valid JSON
// string; bytes of 0x80 and above pass unchanged, which keeps UTF-8 text whole.
std::string error_reply(const std::string& text) {
  // Built by hand to keep the platform layer free of a JSON library.
  std::string out = R"({"ok":false,"error":")";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out + "\"}";
}

class GtkWebViewHost;

// The state shared by the callbacks, each of which receives a raw pointer to it or ignores its
// data argument. Its address must therefore stay the same, and it must live as long as signals,
// scheme requests or a pending reload can still arrive.
struct Window {
  GtkWebViewHost* host = nullptr;
  WindowOptions options;
  std::string app_origin;  // "quarn://localhost"
  std::string bridge_key;
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
  std::string last_uri, last_origin;  // the view's address and its origin, kept between calls
  bool reload_due = false;            // the start page is about to load again after a lost page
};

// The callbacks are static because GLib and WebKit call plain function pointers; the Window comes
// back through `data` instead of `this`.
class GtkWebViewHost final : public WebViewHost {
 public:
  std::expected<void, std::string> create_window(const WindowOptions& options) override;
  int run() override { return run_main_loop(); }

 private:
  static void serve(WebKitURISchemeRequest* request, gpointer data);
  static gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                             gpointer data);
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer data);
  static void on_destroy(GtkWidget*, gpointer data);
  static gboolean on_permission(WebKitWebView*, WebKitPermissionRequest* request, gpointer data);
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data);
  static void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                                        gpointer data);
  static gboolean reload_start_page(gpointer data);

  // Filled at the end of a successful create_window. There is room for a single window, and
  // replacing this pointer frees the Window that the earlier callbacks refer to.
  std::unique_ptr<Window> window_;
};

// Decides whether the view may go to an address. The whole origin is compared, not the start of
// the text, so a longer host name that merely begins with the app's host does not pass. A missing
// address is refused.
bool allowed_navigation(const Window& w, const char* uri) {
  if (uri == nullptr) return false;
  // Blank and inline frames inherit the page's origin.
  if (std::strcmp(uri, "about:blank") == 0 || std::strcmp(uri, "about:srcdoc") == 0) return true;
  return origin_of(uri) == w.app_origin;
}

void GtkWebViewHost::serve(WebKitURISchemeRequest* request, gpointer data) {
  auto* w = static_cast<Window*>(data);
  const std::string origin = origin_of(webkit_uri_scheme_request_get_uri(request));
  const char* raw_path = webkit_uri_scheme_request_get_path(request);
  // A null or empty path is asked for as "/", so the asset source always gets a non-empty path.
  std::string path = raw_path != nullptr && *raw_path != '\0' ? raw_path : "/";
  std::optional<Asset> asset;
  // The scheme is registered for every host name under it, so the origin is checked before the
  // lookup. A request for another host leaves `asset` empty and ends as not found, just as an
  // unknown path does.
  if (origin == w->app_origin && w->options.assets) asset = w->options.assets(path);
  if (!asset) {
    GError* error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "Not found: %s", path.c_str());
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  // g_bytes_new copies the body. WebKit may read the stream after this function has returned and
  // `asset` is gone, so the stream cannot point into the asset itself.
  auto* bytes = g_bytes_new(asset->body.data(), asset->body.size());
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(asset->body.size()));
  webkit_uri_scheme_response_set_content_type(response, asset->mime_type.c_str());
  // Without headers of its own a scheme response shows the page no Content-Type at all.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", asset->mime_type.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers over
  webkit_uri_scheme_response_set_status(response, 200, nullptr);
  webkit_uri_scheme_request_finish_with_response(request, response);
  // These calls give up our own references only; the request and the stream hold theirs for as
  // long as they still need the data.
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

gboolean GtkWebViewHost::on_message(WebKitUserContentManager*, JSCValue* value,
                                    WebKitScriptMessageReply* reply, gpointer data) {
  auto* w = static_cast<Window*>(data);
  JSCContext* context = jsc_value_get_context(value);
  // Answers at once, within this callback. It is used for the refusals; the normal answer goes
  // through the closure given to the bridge handler below.
  auto send = [context, reply](const std::string& text) {
    JSCValue* answer = jsc_value_new_string(context, text.c_str());
    webkit_script_message_reply_return_value(reply, answer);
    g_object_unref(answer);
  };
  // The bridge is injected into the app's top frame only and navigation elsewhere is refused,
  // so the view's current origin is the caller's, once the message carries the key. Without it,
  // the sender is no frame we can vouch for: its origin is opaque, "null".
  const char* uri = webkit_web_view_get_uri(w->view);
  if (uri == nullptr) uri = "";
  // The origin is worked out again only when the address has changed, which spares a parse on each
  // message. Before any address is known both strings are empty, so even a keyed message is
  // refused then.
  if (w->last_uri != uri) {
    w->last_uri = uri;
    w->last_origin = origin_of(uri);
  }
  std::string request;
  // A value that is not a string leaves `request` empty. It is then too short to hold the key and
  // is refused like any other message without one.
  if (jsc_value_is_string(value)) {
    gchar* text = jsc_value_to_string(value);
    request = text != nullptr ? text : "";
    g_free(text);
  }
  const bool keyed = starts_with_key(request, w->bridge_key);
  const std::string caller = keyed ? w->last_origin : std::string("null");
  if (caller != w->app_origin) {
    send(error_reply("Calls from origin " + caller + " are refused"));
    return TRUE;
  }
  if (!w->options.bridge) {
    send(error_reply("invalid request: expected the text of a JSON object"));
    return TRUE;
  }
  // The handler expects plain JSON, so the 64 key characters are cut off first. The key thus stays
  // out of what the handler sees.
  request.erase(0, w->bridge_key.size());
  // The handler may answer after this callback has returned, when WebKit's own hold on the reply
  // and context may have ended. One reference to each is taken here and released in the closure,
  // so a second call of the closure would release them twice, and a call that never comes would
  // keep them forever.
  webkit_script_message_reply_ref(reply);
  g_object_ref(context);
  w->options.bridge(std::move(request), [reply, context](std::string answer) {
    JSCValue* v = jsc_value_new_string(context, answer.c_str());
    webkit_script_message_reply_return_value(reply, v);
    g_object_unref(v);
    webkit_script_message_reply_unref(reply);
    g_object_unref(context);
  });
  // TRUE tells WebKit that the message is handled and that the reply is or will be given through
  // `reply`.
  return TRUE;
}

gboolean GtkWebViewHost::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                          WebKitPolicyDecisionType type, gpointer data) {
  auto* w = static_cast<Window*>(data);
  // Other decisions, such as those about a response, are left to WebKit: FALSE lets its default
  // handler run. The cast below is valid only for the two navigation types.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
    return FALSE;
  auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  // A request for a new window is refused whatever its address, even one inside the app. For the
  // rest, TRUE after the ignore call stops further handling, while FALSE below lets the default
  // carry on.
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION || !allowed_navigation(*w, uri)) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  return FALSE;
}

gboolean GtkWebViewHost::on_permission(WebKitWebView* view, WebKitPermissionRequest* request, gpointer data) {
  auto* w = static_cast<Window*>(data);
  // The camera (face sign-in, photos) and the list of cameras are granted to the app's own page
  // only; nothing else is.
  bool camera = false;
  if (WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request)) {
    auto* media = WEBKIT_USER_MEDIA_PERMISSION_REQUEST(request);
    // The request is granted or denied as a whole, so asking for camera and microphone together is
    // denied, and so is capturing a display. Only a request for video alone counts as a camera
    // request.
    camera = webkit_user_media_permission_is_for_video_device(media) &&
             !webkit_user_media_permission_is_for_audio_device(media) &&
             !webkit_user_media_permission_is_for_display_device(media);
  } else if (WEBKIT_IS_DEVICE_INFO_PERMISSION_REQUEST(request)) {
    camera = true;
  }
  // The address is read from the view at the moment of the request, so the answer follows the page
  // shown in it. With no address the origin is empty and the request is denied.
  if (camera && origin_of(webkit_web_view_get_uri(view)) == w->app_origin)
    webkit_permission_request_allow(request);
  else
    webkit_permission_request_deny(request);
  return TRUE;
}

void GtkWebViewHost::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer) {
  // QUARN_LOAD_MARK: the start-up benchmark waits for this line.
  static const bool mark = std::getenv("QUARN_LOAD_MARK") != nullptr;
  // The line is printed for every finished load, including a reload after a lost page. It is
  // flushed at once because stdout is usually buffered when it goes to a pipe, and the reader
  // would otherwise keep waiting.
  if (mark && event == WEBKIT_LOAD_FINISHED) {
    std::fputs("QUARN-LOAD-FINISHED\n", stdout);
    std::fflush(stdout);
  }
}

void GtkWebViewHost::on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                                               gpointer data) {
  auto* w = static_cast<Window*>(data);
  // Without a page process the window keeps its last frame and takes no tap: the kiosk would
  // look alive and do nothing. The start page comes back instead.
  const char* why = reason == WEBKIT_WEB_PROCESS_CRASHED                 ? "crashed"
                    : reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "exceeded its memory limit"
                                                                         : "was ended";
  // Called before the reload check, so each ended process is reported even when a reload is
  // already waiting.
  if (w->options.page_process_ended) w->options.page_process_ended(why);
  // At most one timer is pending: a second end within the same second is reported but does not
  // queue another load.
  if (w->reload_due) return;
  w->reload_due = true;
  // A second later: a page whose process dies at every load costs one load a second, not a spin.
  g_timeout_add_seconds(1, &GtkWebViewHost::reload_start_page, w);
}

gboolean GtkWebViewHost::reload_start_page(gpointer data) {
  auto* w = static_cast<Window*>(data);
  // Cleared before the load starts, so that if this load's process ends too,
  // on_web_process_terminated can schedule the next attempt. Left set, it would block every later
  // recovery.
  w->reload_due = false;
  webkit_web_view_load_uri(w->view, (w->app_origin + w->options.start_path).c_str());
  // Ends the timer after this one run; otherwise the start page would be loaded again every
  // second.
  return G_SOURCE_REMOVE;
}

void GtkWebViewHost::on_destroy(GtkWidget*, gpointer) {
  // The only window is gone: the loop ends with code 0.
  quit_main_loop(0);
}

std::expected<void, std::string> GtkWebViewHost::create_window(const WindowOptions& options) {
  auto w = std::make_unique<Window>();
  w->host = this;
  // The callbacks use the options long after this call, so the Window keeps its own copy. For the
  // icon this copies only the view of the pixels, not the pixels.
  w->options = options;
  w->app_origin = options.scheme + "://" + options.host;
  w->bridge_key = new_bridge_key();

  WebKitWebsiteDataManager* data_manager = nullptr;
  if (options.data_dir) {
    const std::string base = options.data_dir->string();
    const std::string cache = (*options.data_dir / "cache").string();
    data_manager = webkit_website_data_manager_new("base-data-directory", base.c_str(),
                                                   "base-cache-directory", cache.c_str(), nullptr);
  }
  // A context built on the data manager keeps its own reference to it, so ours is dropped right
  // after. Without a data_dir the web view's default storage is used.
  WebKitWebContext* context = data_manager != nullptr
                                  ? webkit_web_context_new_with_website_data_manager(data_manager)
                                  : webkit_web_context_new();
  if (data_manager != nullptr) g_object_unref(data_manager);
  if (context == nullptr) return std::unexpected(std::string("cannot create the web view's context"));

  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // Marked as secure, the custom scheme counts as a secure context, which features such as
  // getUserMedia require. The scheme setup comes before the view's first load so that its first
  // request already reaches serve.
  webkit_security_manager_register_uri_scheme_as_secure(security, options.scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, options.scheme.c_str());
  webkit_web_context_register_uri_scheme(context, options.scheme.c_str(), &GtkWebViewHost::serve, w.get(),
                                         nullptr);

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  const std::string pattern = w->app_origin + "/*";
  const gchar* allow[] = {pattern.c_str(), nullptr};
  const std::string bridge = bridge_script(w->bridge_key);
  WebKitUserScript* script =
      webkit_user_script_new(bridge.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
  // Added after the bridge and injected at the same point of the load, so these scripts can
  // already use window.__quarnBridge.
  for (const auto& extra : options.page_scripts) {
    WebKitUserScript* more =
        webkit_user_script_new(extra.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
    webkit_user_content_manager_add_script(content, more);
    webkit_user_script_unref(more);
  }
  // The signal is connected before the handler is registered, so no message can arrive while
  // nobody listens. The part after "::" must be the name registered below and the one the page's
  // script looks up.
  g_signal_connect(content, (std::string("script-message-with-reply-received::") + kHandlerName).c_str(),
                   G_CALLBACK(&GtkWebViewHost::on_message), w.get());
  if (!webkit_user_content_manager_register_script_message_handler_with_reply(content, kHandlerName, nullptr))
    return std::unexpected(std::string("cannot register the bridge's message handler"));

  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_enable_write_console_messages_to_stdout(settings, options.console_to_stdout);
  // getUserMedia for the camera; requests are decided in on_permission.
  webkit_settings_set_enable_media_stream(settings, TRUE);
  webkit_settings_set_enable_mediasource(settings, TRUE);
  webkit_settings_set_enable_mock_capture_devices(settings, options.mock_camera);

  // The context and the content manager can be set only while the view is being constructed, hence
  // g_object_new with properties. The view takes its own references, so ours are released just
  // after.
  w->view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                         content, "settings", settings, nullptr));
  g_object_unref(settings);
  g_object_unref(content);
  g_object_unref(context);
  if (w->view == nullptr) return std::unexpected(std::string("cannot create the web view"));
  g_signal_connect(w->view, "decide-policy", G_CALLBACK(&GtkWebViewHost::on_decide_policy), w.get());
  g_signal_connect(w->view, "permission-request", G_CALLBACK(&GtkWebViewHost::on_permission), w.get());
  g_signal_connect(w->view, "load-changed", G_CALLBACK(&GtkWebViewHost::on_load_changed), w.get());
  g_signal_connect(w->view, "web-process-terminated", G_CALLBACK(&GtkWebViewHost::on_web_process_terminated),
                   w.get());

  w->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_set_name(w->window, options.label.c_str());
  gtk_window_set_title(GTK_WINDOW(w->window), options.title.c_str());
  gtk_window_set_default_size(GTK_WINDOW(w->window), options.width, options.height);
  // The pixel count must match exactly: 32 x 32 needs 4096 bytes. A missing or mismatched icon is
  // skipped and the window opens without it. The cast comes first so that the product is computed
  // as size_t and not as int.
  if (options.icon_width > 0 && options.icon_height > 0 &&
      options.icon_rgba.size() == static_cast<std::size_t>(options.icon_width) * options.icon_height * 4) {
    // The pixbuf uses the caller's pixels in place, without a copy and without a function to free
    // them. They must stay alive as long as the window keeps its icon.
    GdkPixbuf* icon =
        gdk_pixbuf_new_from_data(options.icon_rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, options.icon_width,
                                 options.icon_height, options.icon_width * 4, nullptr, nullptr);
    gtk_window_set_icon(GTK_WINDOW(w->window), icon);
    g_object_unref(icon);
  }
  gtk_container_add(GTK_CONTAINER(w->window), GTK_WIDGET(w->view));
  g_signal_connect(w->window, "destroy", G_CALLBACK(&GtkWebViewHost::on_destroy), w.get());

  // Loading starts after the signals are connected, so the first page already passes through the
  // navigation, permission and load callbacks.
  webkit_web_view_load_uri(w->view, (w->app_origin + options.start_path).c_str());
  gtk_widget_show_all(w->window);
  // Moving the pointer hands over ownership without moving the Window, so the addresses given to
  // the callbacks stay valid.
  window_ = std::move(w);
  return {};
}

}  // namespace

// gtk_init_check reports a missing display as a plain false, where gtk_init would end the program,
// so the caller gets an error it can handle. The window itself is made later by create_window.
std::expected<std::unique_ptr<WebViewHost>, std::string> open_webview_host() {
  if (!gtk_init_check(nullptr, nullptr)) return std::unexpected(std::string("cannot open a display"));
  return std::make_unique<GtkWebViewHost>();
}

// Puts the key in place of the five characters of the marker, once. The key is inserted as it
// stands, so it must not contain quotes, backslashes or line breaks. The marker must stay in the
// script: without it, find gives npos and replace throws.
std::string bridge_script(std::string_view key) {
  std::string script = kBridgeScript;
  script.replace(script.find("@KEY@"), 5, key);
  return script;
}

}  // namespace quarn::platform
