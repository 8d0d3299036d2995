#pragma once

#include "ILog.h"

#include <cstdint>
#include <ostream>

namespace LoggingDetail
{

/// The calling thread's own stream into QRB::GlobalLog(), with its error state cleared. Each flush makes one record
/// of the text written since the last, unchanged: std::endl puts a newline into the record, std::flush does not.
///
/// A record has the category, level, file and line of the thread's latest call. A call with another category first
/// flushes the pending text; one with another level, file or line does not. A null category makes uncategorised
/// records, which are never filtered. Neither the category nor File is copied: both must outlive the thread.
///
/// The stream, and any formatting set on it, lasts until the thread ends; unflushed text is dropped then.
/// Sinks and the destructors of static and thread-local objects may use it. A sink should flush what it writes:
/// text that it leaves pending can become part of the next record.
[[gnu::visibility("default")]] std::ostream& GlobalLogStream(const QRB::ILogCategorised::ICategory* pCategory,
                                                             QRB::ILogCategorised::ELogLevel Level, const char* File,
                                                             std::uint32_t Line);

} // namespace LoggingDetail
