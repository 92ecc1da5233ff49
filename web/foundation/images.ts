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

export function imageUrl(path: string | null | undefined, serverAddress: string | undefined = loadedServerAddress): string {
  if (!path) return '';
  if (path.startsWith('/img/') || isBase64Image(path)) return path;
  const base = (serverAddress ?? '').replace(/\/+$/, '');
  return `${base}/uploads/${path.replaceAll('\\', '/').replace(/^\/+/, '')}`;
}

export async function imageToDataUrl(path: string): Promise<string> {
  const response = await fetch(imageUrl(path));
  if (!response.ok) throw new Error(`Could not fetch picture: ${response.status}`);
  const blob = await response.blob();
  return new Promise<string>((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error ?? new Error('Could not read picture'));
    reader.readAsDataURL(blob);
  });
}

export function isImageFileName(name: string): boolean {
  return /\.(jpe?g|png|gif|bmp|webp)$/i.test(name);
}
