/** Slider 1..3 to the cropper's zoom ratio: 1 gives 1, 1.5 gives 2.5, 3 gives 5. */
export function sliderToZoomRatio(slider: number): number {
  if (slider <= 1.5) return 1 + ((slider - 1) / 0.5) * 1.5;
  return 2.5 + ((slider - 1.5) / 1.5) * 2.5;
}
