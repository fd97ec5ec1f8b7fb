#pragma once
// An empty marker class kept with the table codec; nothing uses it.
class ConfigAttribue {};
