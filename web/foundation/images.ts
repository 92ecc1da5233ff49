// Addresses of stored pictures on the server.
import { loadedServerAddress } from './settings';

const dataPrefix = /^data:image\/[a-z]+;base64,/;

export function isBase64Image(text: unknown): boolean {
  if (typeof text !== 'string') return false;
  const body = text.replace(dataPrefix, '');
  if (body === '' || !/^[A-Za-z0-9+/=]+$/.test(body)) return false;
  try {
    atob(body);
    return true;
  } catch {
    return false;
  }
}

export function imageUrl(
  path: string | null | undefined,
  serverAddress: string | undefined = loadedServerAddress,
): string {
  if (!path) return '';
  if (path.startsWith('/img/') || isBase64Image(path)) return path;
  const base = (serverAddress ?? '').replace(/\/+$/, '');
  return `${base}/uploads/${path.replaceAll('\\', '/').replace(/^\/+/, '')}`;
}

export async function imageToDataUrl(path: string): Promise<string> {
  const response = await fetch(imageUrl(path));
  if (!response.ok) throw new Error(`Could not fetch picture: ${response.status}`);
  const type = (response.headers.get('Content-Type') ?? 'application/octet-stream').split(';')[0].trim();
  const bytes = new Uint8Array(await response.arrayBuffer());
  let binary = '';
  for (let start = 0; start < bytes.length; start += 0x8000) {
    binary += String.fromCharCode(...bytes.subarray(start, start + 0x8000));
  }
  return `data:${type};base64,${btoa(binary)}`;
}

export function isImageFileName(name: string): boolean {
  return /\.(jpe?g|png|gif|bmp|webp)$/i.test(name);
}
