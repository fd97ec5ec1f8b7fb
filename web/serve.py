"""Serves a folder on 127.0.0.1 for a try of the site: the types a browser
wants (application/wasm), gzip where the browser takes it, the browser asked
to check its copy each time (the service worker keeps the site; an unchanged
file is answered 304, as static hosts do); over HTTPS when given a
certificate and its key (PEM files). With WOODENFISH_SERVE_TALLY=1 each
answer prints "sent BYTES PATH" (the body as sent, compressed).
    python3 serve.py FOLDER PORT [CERTIFICATE KEY]"""
import email.utils
import gzip
import http.server
import os
import ssl
import sys

TALLY = os.environ.get('WOODENFISH_SERVE_TALLY') == '1'

TYPES = {'.wasm': 'application/wasm', '.js': 'text/javascript', '.data': 'application/octet-stream',
         '.webmanifest': 'application/manifest+json', '.html': 'text/html; charset=utf-8',
         '.png': 'image/png', '.json': 'application/json', '.mp3': 'audio/mpeg'}


class Handler(http.server.SimpleHTTPRequestHandler):
    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], super().guess_type(path))

    def end_headers(self):
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        if 'gzip' not in self.headers.get('Accept-Encoding', '') or not os.path.isfile(path):
            return super().send_head()
        modified = int(os.stat(path).st_mtime)
        if self.unchanged_since(modified):
            self.send_response(304)
            self.end_headers()
            self.tally(0)
            return None
        with open(path, 'rb') as f:
            body = gzip.compress(f.read(), 6)
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(body)))
        self.send_header('Last-Modified', email.utils.formatdate(modified, usegmt=True))
        self.end_headers()
        self.wfile.write(body)
        self.tally(len(body))
        return None

    def unchanged_since(self, modified):
        since = self.headers.get('If-Modified-Since')
        try:
            return since is not None and email.utils.parsedate_to_datetime(since).timestamp() >= modified
        except (TypeError, ValueError):
            return False

    def tally(self, size):
        if TALLY:
            print(f'sent {size} {self.path}', flush=True)

    def log_message(self, *args):
        pass


if __name__ == '__main__':
    folder, port = sys.argv[1], int(sys.argv[2])
    handler = lambda *a, **k: Handler(*a, directory=folder, **k)
    with http.server.ThreadingHTTPServer(('127.0.0.1', port), handler) as server:
        scheme = 'http'
        if len(sys.argv) > 4:
            tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            tls.load_cert_chain(sys.argv[3], sys.argv[4])
            server.socket = tls.wrap_socket(server.socket, server_side=True)
            scheme = 'https'
        print(f'Serving {folder} on {scheme}://127.0.0.1:{port}/', flush=True)
        server.serve_forever()
