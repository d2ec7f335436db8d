// The report's sink on the Details page: the rich text box rtfSummary.
#pragma once

#include "mainwindow/report.h"
#include "platform/qt/rich_text_box.h"

namespace qm {

class RichTextSink final : public ReportSink {
 public:
  explicit RichTextSink(RichTextBox& box) : box_(box) {}
  void Clear() override { box_.SetText(""); }
  void SetSelFontName(std::string_view name) override { box_.SetSelFontName(name); }
  void SetSelFontSize(double points) override { box_.SetSelFontSize(points); }
  void SetSelColor(std::uint32_t bbggrr) override { box_.SetSelColor(Color(bbggrr)); }
  void SetSelText(std::string_view text) override { box_.SetSelText(text); }

 private:
  RichTextBox& box_;
};

}  // namespace qm
