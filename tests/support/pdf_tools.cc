#include "tests/support/pdf_tools.h"

#include <sys/wait.h>

#include <cstdlib>
#include <iomanip>
#include <sstream>

#include "tests/support/temp_folder.h"

namespace test {
namespace {

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

Outcome Judge(const std::string& program, const std::filesystem::path& file,
              const std::string& rest = "") {
  return Shell(file.parent_path(), program + " " + Quoted(file) + rest);
}

}  // namespace

Outcome Shell(const std::filesystem::path& folder, const std::string& line) {
  const TempFolder logs;
  const std::string command = "cd " + Quoted(folder) + " && { " + line + "\n} </dev/null >" +
                              Quoted(logs / "out") + " 2>" + Quoted(logs / "err");
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), Slurp(logs / "out"),
          Slurp(logs / "err")};
}

bool IsSoundPdf(const std::filesystem::path& file) {
  return Judge("qpdf --check", file).status == 0;
}

std::string TextOf(const std::filesystem::path& file) {
  return Judge("pdftotext -raw", file, " -").out;
}

std::vector<Picture> Render(const std::filesystem::path& file) {
  std::istringstream in(Judge("pdftoppm -gray -cropbox -r 50", file).out);
  std::vector<Picture> pages;
  Picture page;
  for (std::string magic, white; in >> magic >> page.width >> page.height >> white;) {
    page.pixels.resize(static_cast<size_t>(page.width) * page.height);
    in.ignore().read(page.pixels.data(), std::ssize(page.pixels));
    pages.push_back(page);
  }
  return pages;
}

std::string AssemblePdf(const std::vector<std::string>& objects, const std::string& trailer) {
  std::ostringstream body;
  std::ostringstream table;
  body << "%PDF-1.6\n";
  for (size_t i = 0; i < objects.size(); ++i) {
    table << std::setw(10) << std::setfill('0') << body.tellp() << " 00000 n \n";
    body << i + 1 << " 0 obj\n" << objects[i] << "\nendobj\n";
  }
  const std::streamoff start = body.tellp();
  body << "xref\n0 " << objects.size() + 1 << "\n0000000000 65535 f \n"
       << table.str() << "trailer\n<< /Size " << objects.size() + 1 << " /Root 1 0 R " << trailer
       << " >>\nstartxref\n"
       << start << "\n%%EOF\n";
  return body.str();
}

std::string StreamObject(const std::string& content, const std::string& entries) {
  return "<< /Length " + std::to_string(content.size()) + " " + entries + " >>\nstream\n" +
         content + "\nendstream";
}

std::string AwkwardPdf() {
  const std::string text = "BT /F 20 Tf 120 200 Td (Hush Q) Tj ET ";
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R /Metadata 3 0 R /AcroForm << /Fields [5 0 R] >> "
      "/Odd#20name#23 [-.5 +1.250 9007199254740993 true null () <00ff0d> (a\\(\\\\) 99 0 R] >>",
      "",  // The page tree, below.
      StreamObject(
          "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
          "<rdf:Description rdf:about='' xmlns:x='http://example.com/x/' x:note='Hush xmp'/>"
          "</rdf:RDF>",
          "/Type /Metadata /Subtype /XML"),
      "<< /Title (Awkward) /Author (Hush author) >>",
      "<< /FT /Tx /T (Hush field) /V (Hush value) >>",
      "<< /Font << /F << /Type /Font /Subtype /Type1 /BaseFont /Times-Roman >> >> >>",
      StreamObject(text, "/Note (Hush entry)"),
      "[7 0 R]",
      // Ends inside a clip, scaled, and in white, with "Q"s where they are no operators.
      StreamObject("BI /W 4 /H 1 /BPC 8 /CS /G ID \x20Q\x20Q\nEI % Q\n" + text +
                   "1 g 0 0 9 9 re W n .1 0 0 .1 0 0 cm q 3 Tr q /Q BMC"),
      StreamObject("30 20 67 20 3130 20 3130 20 39 20 39 20 7265 20 66>",
                   "/Filter /ASCIIHexDecode"),
  };
  std::string kids;
  const char* const pages[] = {
      "/Contents 7 0 R",
      "/Contents 8 0 R /Rotate 90",
      "/Contents 8 0 R /Rotate 180 /Resources 6 0 R /CropBox [100 150 500 450]",
      "/Contents 7 0 R /Rotate -90 /MediaBox [400 700 -100 -50]",
      "/Contents [9 0 R 10 0 R]",
      "/Contents 10 0 R /MediaBox [0 0 1200 150]",
      "/Contents 10 0 R /MediaBox [0 0 100 140]",
      "/UserUnit 2 /MediaBox [0 0 300 400]",
  };
  for (const char* page : pages) {
    objects.push_back("<< /Type /Page /Parent 2 0 R " + std::string(page) + " >>");
    kids += std::to_string(objects.size()) + " 0 R ";
  }
  objects[1] = "<< /Type /Pages /MediaBox [0 0 595 842] /Resources 6 0 R /Kids [" + kids +
               "] /Count " + std::to_string(std::size(pages)) + " >>";
  return AssemblePdf(objects, "/Info 4 0 R");
}

}  // namespace test
