import { Text } from '@web/foundation/ui/typography';
import { useNavigate } from 'react-router';
import { styled } from 'styled-system/jsx';

export interface HomeCounterTileProps {
  label: string;
  /** None while unknown: the read is under way or failed. */
  number?: number;
}

export function HomeCounterTile({ label, number }: HomeCounterTileProps) {
  const navigate = useNavigate();
  return (
    <styled.button
      type="button"
      w="full"
      bg="primary.300"
      color="white"
      rounded="2xl"
      px="10"
      py="8"
      textAlign="left"
      cursor="pointer"
      onClick={() => void navigate('/dashboard')}
      data-counter-tile={label}
    >
      <Text fontSize="6xl" fontWeight="800" lineHeight="1" data-counter-number>
        {number ?? '–'}
      </Text>
      <Text fontSize="2xl">{label}</Text>
    </styled.button>
  );
}
