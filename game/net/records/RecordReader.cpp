/*
 * Logs a failed read as two lines: the record's name as an error, the reader's detail at debug
 * level.
 */
#include "game/net/records/RecordReader.h"

void RecordReader::ReportFailure(std::string_view name, const std::string& error) {
    engine::Log::Error("Error : " + std::string(name) + " can't read from Json");
    engine::Log::Debug(std::string(name) + ": " + error);
}
