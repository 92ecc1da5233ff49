import { useCallback, useState } from 'react';
import { imageUrl } from '@web/foundation';

export interface PreviewImage {
  name?: string | null;
  photo: string;
}

export function useImagePreview() {
  const [selectedItem, setSelectedItem] = useState<{ images: PreviewImage[]; initialIndex: number }>();
  const handlePreview = useCallback((records: { name?: string | null; photo?: string | null }[], initialIndex = 0) => {
    setSelectedItem({
      images: records.map((record) => ({ name: record.name, photo: imageUrl(record.photo) })),
      initialIndex,
    });
  }, []);
  const closePreview = useCallback(() => setSelectedItem(undefined), []);
  return { selectedItem, handlePreview, closePreview };
}
