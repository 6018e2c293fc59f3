x-x-*
