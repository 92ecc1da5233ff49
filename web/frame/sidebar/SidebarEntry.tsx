import { useSessionContext } from '@web/foundation';
import { Icon, Text } from '@web/foundation/ui/typography';
import { useState, type ComponentType } from 'react';
import { LuChevronDown, LuChevronUp } from 'react-icons/lu';
import { Box, Flex, HStack } from 'styled-system/jsx';
import { isMenuAllowed } from './isMenuAllowed';

export interface SidebarEntryProps {
  title: string;
  icon: ComponentType;
  url?: string;
  submenus?: SidebarEntryProps[];
  onClick?: () => void;
  isAllowedMenu?: boolean;
}

// The tall terminal's rows would leave a short screen a menu of two entries.
const tight = {
  row: { _shortScreen: { h: '16', fontSize: '2xl' } },
  label: { _shortScreen: { gap: '5' } },
  icon: { _shortScreen: { boxSize: '40px' } },
};

interface EntryRowProps extends SidebarEntryProps {
  path?: string;
  indent?: boolean;
  /** The menu's: an entry that asked the router itself would be drawn again at every screen change. */
  navigate: (path: string) => void;
}

function EntryRow({ title, icon: EntryIcon, path, submenus, onClick, isAllowedMenu, indent, navigate }: EntryRowProps) {
  const { currentProfile } = useSessionContext();
  const [expanded, setExpanded] = useState(false);
  const modules = currentProfile?.modules;
  const isParent = !!submenus && submenus.length > 0;
  const children = (submenus ?? []).map((submenu) => ({
    ...submenu,
    path: submenu.url === undefined ? undefined : `${path ?? ''}${submenu.url}`,
  }));
  const subPaths = children.flatMap((child) => (child.path === undefined ? [] : [child.path]));

  if (!path && !isParent && !onClick) return null;
  if (!isMenuAllowed({ path, subPaths, isAllowedMenu, modules })) return null;

  const tap = () => {
    if (isParent) setExpanded((value) => !value);
    else if (onClick) onClick();
    else if (path) navigate(path);
  };

  return (
    <>
      <Flex
        role="menuitem"
        aria-expanded={isParent ? expanded : undefined}
        w="calc(100% - 2.5rem)"
        mx="5"
        h="24"
        flexShrink={0}
        px="5"
        pl={indent ? '10' : undefined}
        fontSize="4xl"
        fontWeight="light"
        borderRadius="xl"
        align="center"
        justify="space-between"
        bg={isParent && expanded ? 'primary.700' : 'transparent'}
        cursor="pointer"
        _hover={{ bg: 'primary.700' }}
        css={tight.row}
        onClick={tap}
      >
        <HStack gap="8" css={tight.label}>
          <Icon boxSize="60px" css={tight.icon}>
            <EntryIcon />
          </Icon>
          <Text>{title}</Text>
        </HStack>
        {isParent && <Icon boxSize="30px">{expanded ? <LuChevronUp /> : <LuChevronDown />}</Icon>}
      </Flex>
      {isParent && expanded && (
        <Box display="contents">
          {children.map((child, index) => (
            <EntryRow key={`${child.title}-${index}`} {...child} submenus={undefined} indent navigate={navigate} />
          ))}
        </Box>
      )}
    </>
  );
}

/** One menu entry; an expanded parent is followed by its sub-entries. */
export function SidebarEntry(props: SidebarEntryProps & { navigate: (path: string) => void }) {
  return <EntryRow {...props} path={props.url} />;
}
