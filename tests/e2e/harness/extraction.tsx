import { Box } from 'styled-system/jsx';

/**
 * A box sized by literals, which the build reads, and, when the address gives them, a box sized by a
 * width known only once the page runs, which the build cannot read, and one in a palette named at
 * run time, which the theme writes whole.
 */
export function ExtractionScreen() {
  const address = new URLSearchParams(window.location.search);
  const width = address.get('width');
  const palette = address.get('palette');
  return (
    <Box data-literal w="37px" h="13px" _hover={{ bg: 'red.300' }}>
      {width && <Box data-computed w={width} h="13px" />}
      {palette && <Box data-palette colorPalette={palette} bg="colorPalette.solid" w="37px" h="13px" />}
    </Box>
  );
}
