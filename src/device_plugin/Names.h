#pragma once

#include <string>

/// The subject name under which the unlabeled markers are grouped.
inline constexpr char UNLABELED_MARKER_ROOT[] = "Unlabeled";

/// The text before the first ":"; the whole text when there is none or it comes first.
std::string SubjectNameFromLongName(std::string LongName);

/// The text after the first ":"; the whole text when there is none or it comes first.
std::string ObjectNameFromLongName(std::string LongName);

/// Whether the long name lies in the namespace, or in one within it.
bool IsInNamespace(const std::string& LongName, const std::string& Namespace);

/// Whether a model counts as an unlabeled marker or as their group. A numbered group, "Unlabeled 1", does too.
bool IsUnlabeled(const std::string& LongName);

/// The long name of the model that stands for a subject as a whole.
std::string SubjectModelName(const std::string& Subject);

/// Reads as far as the text is a decimal number, after leading blanks. No digits give 0.
int ParseDecimal(const std::string& Text);
