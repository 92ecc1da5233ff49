import { Box } from 'styled-system/jsx';

/**
 * A box sized by literals, which the build reads, and, when the address gives one, a box sized by
 * a width known only once the page runs, which the build cannot read.
 */
export function ExtractionScreen() {
  const width = new URLSearchParams(window.location.search).get('width');
  return (
    <Box data-literal w="37px" h="13px" _hover={{ bg: 'red.300' }}>
      {width && <Box data-computed w={width} h="13px" />}
    </Box>
  );
}
