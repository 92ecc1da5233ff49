import { Box, Button, Flex, IconButton, Image, Text } from '@web/foundation/ui';
import { useCallback, useEffect, useRef, useState, type CSSProperties } from 'react';
import { LuChevronLeft, LuChevronRight, LuExpand, LuZoomIn, LuZoomOut } from 'react-icons/lu';
import Slider from 'react-slick';
import 'slick-carousel/slick/slick.css';
import { T } from '@web/foundation';
import { CloseIconButton } from '@web/frame';
import type { PreviewImage } from './useImagePreview';

export const ZOOM_STEP = 1.07;
export const ZOOM_DELAY_MS = 20;

/** Arrows up and down over a pointing hand. */
export function HandExpandIcon(props: { color?: string }) {
  return (
    <svg
      width="50"
      height="50"
      viewBox="0 0 50 50"
      fill="none"
      stroke={props.color ?? 'white'}
      strokeWidth="2"
      data-hand-icon
    >
      <path d="M25 3v10M21 7l4-4 4 4M25 47V37M21 43l4 4 4-4" />
      <path d="M22 33V19a2 2 0 0 1 4 0v8l2-1a2 2 0 0 1 4 1l2-1a2 2 0 0 1 3 2v6c0 4-3 7-7 7h-3c-3 0-5-2-6-4l-3-5a2 2 0 0 1 3-2z" />
    </svg>
  );
}

/** Zoom requests settle 20 ms after the last one; the factor never drops below the fitted size. */
export function useDelayedZoom() {
  const [zoom, setZoom] = useState(1);
  const target = useRef(1);
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const request = useCallback((factor: number | ((current: number) => number), delay = ZOOM_DELAY_MS) => {
    target.current = Math.max(1, typeof factor === 'function' ? factor(target.current) : factor);
    clearTimeout(timer.current);
    timer.current = setTimeout(() => setZoom(target.current), delay);
  }, []);
  useEffect(() => () => clearTimeout(timer.current), []);
  return { zoom, request };
}

export interface ImageViewerProps {
  images: PreviewImage[];
  initialIndex?: number;
  onClose: () => void;
}

export function ImageViewer({ images, initialIndex = 0, onClose }: ImageViewerProps) {
  const slider = useRef<Slider>(null);
  const [current, setCurrent] = useState(initialIndex);
  const [phase, setPhase] = useState(1);
  const { zoom, request } = useDelayedZoom();

  // The introduction, once per opening.
  useEffect(() => {
    const timers = [
      setTimeout(() => setPhase(2), 100),
      setTimeout(() => {
        setPhase(3);
        request(1.5, 200);
      }, 700),
      setTimeout(() => {
        setPhase(0);
        request(1, 100);
      }, 2000),
    ];
    return () => timers.forEach(clearTimeout);
  }, [request]);

  const zoomIn = () => request((factor) => factor * ZOOM_STEP);
  const zoomOut = () => request((factor) => factor / ZOOM_STEP);
  const darkened = phase === 2 || phase === 3;

  return (
    <Box
      position="fixed"
      inset="0"
      zIndex={1500}
      bg="white"
      // The zoom changes with every wheel step: one variable, not a style per factor.
      style={{ '--viewer-zoom': zoom } as CSSProperties}
      data-image-viewer
      data-phase={phase}
      data-zoom={zoom.toFixed(4)}
      onWheel={(event) => (event.deltaY < 0 ? zoomIn() : zoomOut())}
    >
      <Slider
        ref={slider}
        fade
        speed={500}
        infinite
        dots={false}
        arrows={false}
        autoplay={false}
        initialSlide={initialIndex}
        afterChange={setCurrent}
      >
        {images.map((image, index) => (
          <Flex key={index} h="100dvh" align="center" justify="center">
            <Flex h="100dvh" align="center" justify="center" overflow="hidden">
              <Image
                src={image.photo}
                alt={image.name ?? ''}
                maxH="100dvh"
                maxW="100vw"
                objectFit="contain"
                transform="scale(var(--viewer-zoom))"
                transition="transform 1s"
              />
            </Flex>
          </Flex>
        ))}
      </Slider>
      {darkened && (
        <Flex position="absolute" inset="0" bg="blackAlpha.600" align="center" justify="center" pointerEvents="none">
          {phase === 2 ? (
            <HandExpandIcon />
          ) : (
            <Box color="white" transform="scale(calc(var(--viewer-zoom) * 2))">
              <LuExpand size={50} />
            </Box>
          )}
        </Flex>
      )}
      <Flex
        position="absolute"
        top="0"
        left="0"
        right="0"
        bg="blackAlpha.600"
        px="6"
        py="4"
        align="center"
        justify="space-between"
      >
        <Text color="white" fontSize="2xl" fontWeight="bold" lineClamp={1} data-image-title>
          {images[current]?.name || 'Imagem'}
        </Text>
        <CloseIconButton color="white" onClick={onClose} />
      </Flex>
      {phase === 0 && (
        <>
          {images.length > 1 && (
            <>
              <IconButton
                aria-label="Previous"
                position="absolute"
                left="4"
                top="50%"
                onClick={() => slider.current?.slickPrev()}
              >
                <LuChevronLeft />
              </IconButton>
              <IconButton
                aria-label="Next"
                position="absolute"
                right="4"
                top="50%"
                onClick={() => slider.current?.slickNext()}
              >
                <LuChevronRight />
              </IconButton>
            </>
          )}
          <Flex position="absolute" bottom="6" left="6" right="6" gap="4">
            <Button flex="1" size="2xl" onClick={onClose}>
              {T('action:leave')}
            </Button>
            <IconButton aria-label="Zoom in" size="2xl" onClick={zoomIn}>
              <LuZoomIn />
            </IconButton>
            <IconButton aria-label="Zoom out" size="2xl" onClick={zoomOut}>
              <LuZoomOut />
            </IconButton>
          </Flex>
        </>
      )}
    </Box>
  );
}
