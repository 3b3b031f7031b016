#pragma once

// Makes file permissions bind this process and the processes it starts as
// they bind an ordinary user: as root, drops the capabilities that override
// them. Call before any thread is started; it cannot be undone.
void obeyFilePermissions();
