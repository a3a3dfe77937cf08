#include "cmykpdf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFTokenizer.hh>
#include <qpdf/QPDFWriter.hh>
#include <set>
#include <vector>

#include "pictureseparation.h"
#include "tiffcmyk.h"

namespace output {

namespace {

const char* const kCmyk = "/DeviceCMYK";

// What the operands of sc, scn, SC and SCN mean in a colour space.
enum class Space { Other, Gray, Rgb, RgbPattern };

using SpaceNames = std::map<std::string, Space>;

Space deviceSpace(const std::string& name) {
    if (name == "/DeviceRGB") return Space::Rgb;
    if (name == "/DeviceGray") return Space::Gray;
    return Space::Other;
}

unsigned char toByte(double component) {
    return static_cast<unsigned char>(std::lround(std::clamp(component, 0.0, 1.0) * 255));
}

// An ink of 0..255 as a PDF number of 0..1, as short as it stays exact to the byte.
std::string inkNumber(unsigned char ink) {
    char text[16];
    std::snprintf(text, sizeof text, "%.4f", ink / 255.0);
    std::string number(text);
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
    return number;
}

std::string inkOperands(const Cmyk& ink) {
    return inkNumber(ink.c) + ' ' + inkNumber(ink.m) + ' ' + inkNumber(ink.y) + ' ' +
           inkNumber(ink.k);
}

// The drawing's own colours take the ink rules of the CMYK TIFF.
Cmyk drawingInk(const std::vector<double>& components) {
    if (components.size() == 1) {
        const unsigned char grey = toByte(components[0]);
        return pixelToCmyk(grey, grey, grey, 0);
    }
    return pixelToCmyk(toByte(components[2]), toByte(components[1]), toByte(components[0]), 0);
}

// Rewrites the colour operators of a content stream: rg, RG, g and G become k and K, and the
// operands of sc, scn, SC and SCN in an RGB or grey space (renamed to CMYK in the resources)
// become four inks. The colour spaces in use are followed through q and Q.
class CmykColourFilter : public QPDFObjectHandle::TokenFilter {
public:
    explicit CmykColourFilter(SpaceNames names) : names_(std::move(names)) {}

    void handleToken(QPDFTokenizer::Token const& token) override {
        switch (token.getType()) {
            case QPDFTokenizer::tt_word:
                handleOperator(token);
                break;
            case QPDFTokenizer::tt_eof:
                flush();
                break;
            default:
                operands_.push_back(token);
        }
    }

private:
    struct Spaces {
        Space fill = Space::Gray;  // a page starts in DeviceGray
        Space stroke = Space::Gray;
    };

    void handleOperator(QPDFTokenizer::Token const& token) {
        const std::string& op = token.getValue();
        // Most operators are no colour operators: their operands are not read.
        const bool colour = op == "rg" || op == "RG" || op == "g" || op == "G" || op == "sc" ||
                            op == "scn" || op == "SC" || op == "SCN";
        const std::vector<double> numbers = colour ? numericOperands() : std::vector<double>{};
        if (op == "q") {
            saved_.push_back(spaces_);
        } else if (op == "Q") {
            if (!saved_.empty()) {
                spaces_ = saved_.back();
                saved_.pop_back();
            }
        } else if ((op == "rg" || op == "RG") && numbers.size() == 3) {
            return writeInk(drawingInk(numbers), op == "rg" ? "k" : "K");
        } else if ((op == "g" || op == "G") && numbers.size() == 1) {
            return writeInk(drawingInk(numbers), op == "g" ? "k" : "K");
        } else if (op == "cs" || op == "CS") {
            selectSpace(op == "cs" ? spaces_.fill : spaces_.stroke);
        } else if (op == "sc" || op == "scn" || op == "SC" || op == "SCN") {
            const Space space = op[0] == 's' ? spaces_.fill : spaces_.stroke;
            const std::size_t wanted = space == Space::Gray ? 1 : 3;
            const QPDFTokenizer::Token* pattern = nameOperand();
            const bool convert =
                (space == Space::Gray || space == Space::Rgb || space == Space::RgbPattern) &&
                numbers.size() == wanted && (pattern != nullptr) == (space == Space::RgbPattern);
            if (convert) {
                const std::string name = pattern ? ' ' + pattern->getRawValue() : std::string();
                return writeInk(drawingInk(numbers), op, name);
            }
        }
        flush();
        writeToken(token);
    }

    // cs and CS: the space's meaning for the operators that follow; a device space named
    // directly is renamed to CMYK here, one named in the resources was renamed there.
    void selectSpace(Space& space) {
        for (QPDFTokenizer::Token& operand : operands_) {
            if (operand.getType() != QPDFTokenizer::tt_name) continue;
            const std::string& name = operand.getValue();
            const auto named = names_.find(name);
            space = named != names_.end() ? named->second : deviceSpace(name);
            if (deviceSpace(name) != Space::Other)
                operand = QPDFTokenizer::Token(QPDFTokenizer::tt_name, kCmyk);
        }
    }

    std::vector<double> numericOperands() const {
        std::vector<double> numbers;
        for (const QPDFTokenizer::Token& operand : operands_) {
            if (operand.getType() == QPDFTokenizer::tt_integer ||
                operand.getType() == QPDFTokenizer::tt_real)
                numbers.push_back(std::strtod(operand.getValue().c_str(), nullptr));
        }
        return numbers;
    }

    const QPDFTokenizer::Token* nameOperand() const {
        for (const QPDFTokenizer::Token& operand : operands_)
            if (operand.getType() == QPDFTokenizer::tt_name) return &operand;
        return nullptr;
    }

    // The ink in place of the operands, after any white space that stood before them.
    void writeInk(const Cmyk& ink, const std::string& op, const std::string& pattern = {}) {
        for (const QPDFTokenizer::Token& operand : operands_) {
            if (operand.getType() != QPDFTokenizer::tt_space) break;
            writeToken(operand);
        }
        operands_.clear();
        write(inkOperands(ink) + pattern + ' ' + op);
    }

    void flush() {
        for (const QPDFTokenizer::Token& operand : operands_) writeToken(operand);
        operands_.clear();
    }

    SpaceNames names_;
    std::vector<QPDFTokenizer::Token> operands_;
    Spaces spaces_;
    std::vector<Spaces> saved_;
};

// The page's named colour spaces renamed to CMYK, with what each meant before. Pages that share
// their resources share the answer, as the names are renamed with the first.
SpaceNames convertColourSpaces(QPDFObjectHandle resources,
                               std::map<QPDFObjGen, SpaceNames>& converted) {
    SpaceNames names;
    if (!resources.isDictionary()) return names;
    QPDFObjectHandle spaces = resources.getKey("/ColorSpace");
    if (!spaces.isDictionary()) return names;
    const QPDFObjGen shared = spaces.isIndirect() ? spaces.getObjGen() : resources.getObjGen();
    const bool indirect = spaces.isIndirect() || resources.isIndirect();
    if (indirect && converted.count(shared)) return converted[shared];
    for (const std::string& key : spaces.getKeys()) {
        QPDFObjectHandle space = spaces.getKey(key);
        if (space.isName() && deviceSpace(space.getName()) != Space::Other) {
            names[key] = deviceSpace(space.getName());
            spaces.replaceKey(key, QPDFObjectHandle::newName(kCmyk));
        } else if (space.isArray() && space.getArrayNItems() == 2 &&
                   space.getArrayItem(0).isNameAndEquals("/Pattern") &&
                   space.getArrayItem(1).isNameAndEquals("/DeviceRGB")) {
            names[key] = Space::RgbPattern;
            // A new array: the old one may serve elsewhere.
            spaces.replaceKey(key, QPDFObjectHandle::parse("[/Pattern /DeviceCMYK]"));
        }
    }
    if (indirect) converted[shared] = names;
    return names;
}

// The streams that serve other images as soft masks or stencils: they stay grey.
std::set<QPDFObjGen> maskImages(QPDF& pdf) {
    std::set<QPDFObjGen> masks;
    for (QPDFObjectHandle object : pdf.getAllObjects()) {
        if (!object.isStream()) continue;
        for (const char* key : {"/SMask", "/Mask"}) {
            QPDFObjectHandle mask = object.getDict().getKey(key);
            if (mask.isStream()) masks.insert(mask.getObjGen());
        }
    }
    return masks;
}

// Every picture in DeviceCMYK through the picture separation; false with `error` for an image
// this cannot separate.
bool convertImages(QPDF& pdf, std::string& error) {
    const std::set<QPDFObjGen> masks = maskImages(pdf);
    for (QPDFObjectHandle image : pdf.getAllObjects()) {
        if (!image.isStream() || masks.count(image.getObjGen())) continue;
        QPDFObjectHandle dict = image.getDict();
        if (!dict.getKey("/Subtype").isNameAndEquals("/Image")) continue;
        if (dict.getKey("/ImageMask").isBool() && dict.getKey("/ImageMask").getBoolValue())
            continue;  // a stencil painted in the fill colour
        QPDFObjectHandle space = dict.getKey("/ColorSpace");
        const Space kind = space.isName() ? deviceSpace(space.getName()) : Space::Other;
        if (space.isNameAndEquals(kCmyk)) continue;
        if (kind == Space::Other) {
            error = "an image in the colour space " + space.unparse();
            return false;
        }
        if (!dict.getKey("/BitsPerComponent").isInteger() ||
            dict.getKey("/BitsPerComponent").getIntValue() != 8 || dict.hasKey("/Decode")) {
            error = "an image of other than 8 bits per colour";
            return false;
        }
        const std::size_t width = dict.getKey("/Width").getUIntValueAsUInt();
        const std::size_t height = dict.getKey("/Height").getUIntValueAsUInt();
        const std::size_t channels = kind == Space::Rgb ? 3 : 1;
        const std::shared_ptr<Buffer> data = image.getStreamData(qpdf_dl_all);
        if (width == 0 || height == 0 || data->getSize() / channels / width < height) {
            error = "an image whose pixels are missing";
            return false;
        }
        const unsigned char* pixel = data->getBuffer();
        std::string inks(width * height * 4, '\0');
        for (std::size_t at = 0; at < inks.size(); at += 4, pixel += channels) {
            const Cmyk ink = channels == 3 ? pictureToCmyk(pixel[0], pixel[1], pixel[2])
                                           : pictureToCmyk(pixel[0], pixel[0], pixel[0]);
            inks[at] = static_cast<char>(ink.c);
            inks[at + 1] = static_cast<char>(ink.m);
            inks[at + 2] = static_cast<char>(ink.y);
            inks[at + 3] = static_cast<char>(ink.k);
        }
        // Without a filter here; the writer compresses it.
        image.replaceStreamData(inks, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
        dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName(kCmyk));
    }
    return true;
}

}  // namespace

std::optional<std::string> convertPdfToCmyk(std::string_view pdf, std::string& error) {
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        const std::string input(pdf);
        document.processMemoryFile("crossword", input.data(), input.size());
        std::map<QPDFObjGen, SpaceNames> converted;
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(document).getAllPages()) {
            QPDFObjectHandle group = page.getObjectHandle().getKey("/Group");
            if (group.isDictionary() && group.getKey("/CS").isName() &&
                deviceSpace(group.getKey("/CS").getName()) != Space::Other)
                group.replaceKey("/CS", QPDFObjectHandle::newName(kCmyk));
            SpaceNames names =
                convertColourSpaces(page.getAttribute("/Resources", false), converted);
            page.addContentTokenFilter(std::make_shared<CmykColourFilter>(std::move(names)));
        }
        if (!convertImages(document, error)) return std::nullopt;
        QPDFWriter writer(document);
        writer.setOutputMemory();
        writer.setDeterministicID(true);
        writer.setDecodeLevel(qpdf_dl_none);
        writer.write();
        const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
        return std::string(reinterpret_cast<const char*>(written->getBuffer()), written->getSize());
    } catch (const std::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

}  // namespace output
