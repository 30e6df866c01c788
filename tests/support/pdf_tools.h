// PDF files for tests, and the outside programs that judge them. Linux only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test {

struct Outcome {
  int status = -1;  // 128 and the signal's number for a program that was killed.
  std::string out;
  std::string err;
};

// Runs a line of the shell in `folder`, with nothing to read.
Outcome Shell(const std::filesystem::path& folder, const std::string& line);

// Whether `qpdf --check` has nothing to say.
bool IsSoundPdf(const std::filesystem::path& file);
std::string TextOf(const std::filesystem::path& file);

struct Picture {
  int width = 0;
  int height = 0;
  std::string pixels;  // One grey byte each, from the top left.

  bool operator==(const Picture&) const = default;
};

// Each page as it is displayed.
std::vector<Picture> Render(const std::filesystem::path& file);

// A file with these objects, numbered from 1; the first is the catalog.
std::string AssemblePdf(const std::vector<std::string>& objects, const std::string& trailer = "");
std::string StreamObject(const std::string& content, const std::string& entries = "");

// Pages that are hard to mark: rotated, cropped, scaled and tiny ones, inherited and shared
// resources and contents, content that leaves its state behind, and none at all. The file also has
// a form field, an XMP packet and the title "Awkward". All its text begins with "Hush".
std::string AwkwardPdf();

}  // namespace test
