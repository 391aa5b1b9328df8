/*
 * Gathers EDID images reported by the ADL and NVAPI display libraries and matches them against
 * EDIDs read from the registry. Each loader loads its library through LibraryLoaderClass, resolves
 * every function it needs before calling any, reads each display's image block by block into a
 * zeroed ImageSize buffer, Adds it, and releases the library on every path once loaded. The Find
 * methods look for the first entry that fits and remove it; all but FindExact then overwrite the
 * caller's extension blocks with the entry's through TakeExtensions, leaving block 0 untouched.
 */
#include "store/EDIDListClass.h"

#include "store/DriverInterface.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int ImageSize = EDIDImage::Size;
constexpr int BlockSize = EDIDImage::BlockSize;

// Read through memcpy so the field may sit at any alignment; the bytes are taken in host order.
int32_t ReadInt(const unsigned char *bytes) {
    int32_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void WriteInt(unsigned char *bytes, uint32_t value) {
    std::memcpy(bytes, &value, sizeof value);
}

// The AMD library hands out its display arrays through this allocator; they are freed here.
void *ZTL_DRIVER_STDCALL AllocateForADL(int size) {
    // A negative size gets null; a zero size asks for one byte, so a request for an empty array
    // still gets a pointer that std::free accepts.
    return size >= 0 ? std::malloc(size > 0 ? size : 1) : nullptr;
}

void PrepareADLRequest(unsigned char *request, int block) {
    // The whole request is zeroed on each use because the same buffer is reused for every block,
    // so no data from a previous call remains.
    std::memset(request, 0, ADL::EdidRequestSize);
    WriteInt(request + ADL::EdidRequestSizeOffset, ADL::EdidRequestSize);
    WriteInt(request + ADL::EdidBlockIndexOffset, block);
}

void PrepareNVAPIRequest(unsigned char *request, uint32_t offset) {
    // Unlike the ADL request, this one selects its chunk by byte offset, not by block number.
    std::memset(request, 0, NVAPI::EdidRequestSize);
    WriteInt(request + NVAPI::EdidVersionOffset, NVAPI::EdidRequestVersion);
    WriteInt(request + NVAPI::EdidOffsetOffset, offset);
}

} // namespace

EDIDListClass::EDIDListClass(LibraryLoaderClass &libraries, const char *logPath)
    : Libraries(libraries), LogPath(logPath) {}

void EDIDListClass::Add(const unsigned char *image) {
    // A null image is ignored; otherwise ImageSize bytes are read from it, so shorter buffers are
    // not allowed.
    if (image == nullptr) return;
    Image copy;
    std::memcpy(copy.data(), image, ImageSize);
    Images.push_back(copy);
}

bool EDIDListClass::Remove(int index) {
    if (index < 0 || index >= GetCount()) return false;
    // Entries after `index` move down by one, so indexes taken earlier are no longer valid.
    Images.erase(Images.begin() + index);
    return true;
}

const unsigned char *EDIDListClass::Get(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return Images[index].data();
}

bool EDIDListClass::LoadADL() {
    void *library = Libraries.Load(ADL::LibraryName);
    // The alternative name is tried only when the first library cannot be loaded.
    if (library == nullptr) library = Libraries.Load(ADL::AlternativeLibraryName);
    if (library == nullptr) return false;

    auto create =
        (ADL::MainControlCreate)Libraries.GetFunction(library, ADL::MainControlCreateName);
    auto countAdapters =
        (ADL::NumberOfAdaptersGet)Libraries.GetFunction(library, ADL::NumberOfAdaptersGetName);
    auto destroy =
        (ADL::MainControlDestroy)Libraries.GetFunction(library, ADL::MainControlDestroyName);
    // All six functions are checked here, so QueryADLAdapters can call its three without checking
    // them again.
    bool complete = create != nullptr && countAdapters != nullptr && destroy != nullptr &&
                    Libraries.GetFunction(library, ADL::AdapterInfoGetName) != nullptr &&
                    Libraries.GetFunction(library, ADL::DisplayInfoGetName) != nullptr &&
                    Libraries.GetFunction(library, ADL::EdidDataGetName) != nullptr;
    // A nonzero result from create counts as failure; in that case destroy is never called, only
    // the library is released.
    if (!complete || create(AllocateForADL, 1) != 0) {
        Libraries.Release(library);
        return false;
    }

    bool added = false;
    int adapters = 0;
    if (countAdapters(&adapters) == 0) {
        DiagnosticLogClass log(LogPath);
        log.Open();
        // The upper bound keeps count * AdapterInfoSize within int, the type of the size passed to
        // the adapter query.
        if (adapters > 0 && adapters <= INT_MAX / ADL::AdapterInfoSize)
            QueryADLAdapters(library, adapters, log, added);
        log.Close();
    }
    // Reached after every successful create, whether or not adapters were counted or queried.
    destroy();
    Libraries.Release(library);
    return added;
}

void EDIDListClass::QueryADLAdapters(void *library, int count, DiagnosticLogClass &log,
                                     bool &added) {
    auto getAdapterInfo =
        (ADL::AdapterInfoGet)Libraries.GetFunction(library, ADL::AdapterInfoGetName);
    auto getDisplayInfo =
        (ADL::DisplayInfoGet)Libraries.GetFunction(library, ADL::DisplayInfoGetName);
    auto getEdidData = (ADL::EdidDataGet)Libraries.GetFunction(library, ADL::EdidDataGetName);

    // Sized in size_t; the int product passed below cannot overflow because LoadADL bounds
    // `count`.
    std::vector<unsigned char> adapters((size_t)count * ADL::AdapterInfoSize);
    if (getAdapterInfo(adapters.data(), count * ADL::AdapterInfoSize) != 0) return;

    for (int i = 0; i < count; i++) {
        const unsigned char *adapter = adapters.data() + (size_t)i * ADL::AdapterInfoSize;
        // An adapter can be listed more than once; its displays are queried the first time.
        const char *path = (const char *)adapter + ADL::DriverPathExtOffset;
        bool listed = false;
        // Each entry's driver path is compared with all earlier entries; strncmp stops at the
        // field size, so a field without a terminator is still compared safely.
        for (int k = 0; k < i && !listed; k++) {
            const char *earlier = (const char *)adapters.data() + (size_t)k * ADL::AdapterInfoSize +
                                  ADL::DriverPathExtOffset;
            listed = std::strncmp(path, earlier, ADL::DriverPathExtSize) == 0;
        }
        if (listed) continue;

        int adapterIndex = ReadInt(adapter + ADL::AdapterIndexOffset);
        int displayCount = 0;
        void *displays = nullptr;
        // The array is freed even when the call fails, since the library may already have
        // allocated it through AllocateForADL; freeing null does nothing.
        if (getDisplayInfo(adapterIndex, &displayCount, &displays, 0) != 0) {
            std::free(displays);
            continue;
        }
        // A null array is treated as no displays, whatever count came back.
        if (displays == nullptr) displayCount = 0;
        for (int d = 0; d < displayCount; d++) {
            const unsigned char *display =
                (const unsigned char *)displays + (size_t)d * ADL::DisplayInfoSize;
            int displayIndex = ReadInt(display + ADL::DisplayLogicalIndexOffset);
            int flags = ReadInt(display + ADL::DisplayInfoValueOffset);

            unsigned char request[ADL::EdidRequestSize];
            PrepareADLRequest(request, 0);
            if (getEdidData(adapterIndex, displayIndex, request) != 0) continue;
            unsigned char image[ImageSize] = {};
            // The reported size is clamped to 0..EdidDataSize, so the copy never reads past the
            // data field of the request.
            int size = std::clamp(ReadInt(request + ADL::EdidSizeOffset), 0, ADL::EdidDataSize);
            std::memcpy(image, request + ADL::EdidDataOffset, size);
            // Blocks 1 onward are requested one at a time, up to ImageSize / BlockSize - 1 of
            // them; the first failing request stops the loop and leaves the remaining blocks zero.
            for (int block = 1; block < ImageSize / BlockSize; block++) {
                PrepareADLRequest(request, block);
                if (getEdidData(adapterIndex, displayIndex, request) != 0) break;
                std::memcpy(image + block * BlockSize, request + ADL::EdidDataOffset, BlockSize);
            }
            // Displays that are not connected are logged as skipped but still collected: the
            // matching only accepts records that Windows reports as active anyway.
            log.WriteReportedDisplay(d, flags, image);
            // The image is added even when only block 0 could be read.
            Add(image);
            added = true;
        }
        std::free(displays);
    }
}

bool EDIDListClass::LoadNVAPI() {
    void *library = Libraries.Load(NVAPI::LibraryName);
    if (library == nullptr) return false;
    auto query = (NVAPI::QueryInterface)Libraries.GetFunction(library, NVAPI::QueryInterfaceName);
    NVAPI::Initialize initialize = nullptr;
    NVAPI::EnumPhysicalGPUs enumGPUs = nullptr;
    NVAPI::GetOutputMask getOutputMask = nullptr;
    NVAPI::GetEDID getEDID = nullptr;
    NVAPI::Unload unload = nullptr;
    if (query != nullptr) {
        initialize = (NVAPI::Initialize)query(NVAPI::InitializeID);
        enumGPUs = (NVAPI::EnumPhysicalGPUs)query(NVAPI::EnumPhysicalGPUsID);
        getOutputMask = (NVAPI::GetOutputMask)query(NVAPI::GetOutputMaskID);
        getEDID = (NVAPI::GetEDID)query(NVAPI::GetEDIDID);
        unload = (NVAPI::Unload)query(NVAPI::UnloadID);
    }
    if (initialize == nullptr || enumGPUs == nullptr || getOutputMask == nullptr ||
        getEDID == nullptr || unload == nullptr || initialize() != 0) {
        Libraries.Release(library);
        return false;
    }

    bool added = false;
    NVAPI::GPUHandle gpus[NVAPI::MaxPhysicalGPUs] = {};
    uint32_t gpuCount = 0;
    if (enumGPUs(gpus, &gpuCount) == 0) {
        // Capped at the array size so the loop never reads past `gpus`.
        gpuCount = std::min<uint32_t>(gpuCount, NVAPI::MaxPhysicalGPUs);
        for (uint32_t g = 0; g < gpuCount; g++) {
            uint32_t mask = 0;
            if (getOutputMask(gpus[g], &mask) != 0) continue;
            for (int j = 0; j < 32; j++) {
                // Each set bit of the mask is one output, and the request names it by that
                // single-bit mask.
                uint32_t output = 1u << j;
                if ((mask & output) == 0) continue;
                unsigned char request[NVAPI::EdidRequestSize];
                PrepareNVAPIRequest(request, 0);
                if (getEDID(gpus[g], output, request) != 0) continue;
                // Cast to unsigned before capping, so a negative size becomes large and ends up as
                // ImageSize.
                uint32_t total = std::min<uint32_t>(
                    (uint32_t)ReadInt(request + NVAPI::EdidSizeOffset), ImageSize);
                unsigned char image[ImageSize] = {};
                std::memcpy(image, request + NVAPI::EdidDataOffset,
                            std::min<uint32_t>(total, NVAPI::EdidDataSize));
                // Further chunks follow at steps of EdidDataSize. If EdidDataSize were 256 and
                // total 384, the first copy takes 256 bytes and one more request at offset 256
                // copies 128.
                for (uint32_t offset = NVAPI::EdidDataSize; offset < total;
                     offset += NVAPI::EdidDataSize) {
                    PrepareNVAPIRequest(request, offset);
                    // A failing request stops the loop; bytes not yet copied stay zero.
                    if (getEDID(gpus[g], output, request) != 0) break;
                    std::memcpy(image + offset, request + NVAPI::EdidDataOffset,
                                std::min<uint32_t>(total - offset, NVAPI::EdidDataSize));
                }
                Add(image);
                added = true;
            }
        }
    }
    unload();
    Libraries.Release(library);
    return added;
}

bool EDIDListClass::TakeExtensions(int index, unsigned char *registryEDID) {
    // `index` must be valid: Images[index] is read before Remove checks the range. Bytes from
    // BlockSize to the end of registryEDID are overwritten.
    std::memcpy(registryEDID + BlockSize, Images[index].data() + BlockSize, ImageSize - BlockSize);
    return Remove(index);
}

bool EDIDListClass::FindExact(unsigned char *registryEDID) {
    if (registryEDID == nullptr) return false;
    for (int i = 0; i < GetCount(); i++)
        if (std::memcmp(Images[i].data(), registryEDID, ImageSize) == 0) return Remove(i);
    return false;
}

bool EDIDListClass::FindWithExtensions(unsigned char *registryEDID, const unsigned char *edid) {
    if (registryEDID == nullptr || edid == nullptr) return false;
    for (int i = 0; i < GetCount(); i++) {
        const unsigned char *image = Images[i].data();
        // Here the copied extensions are already equal to edid's, so registryEDID ends up with
        // edid's extension bytes.
        if (std::memcmp(image, registryEDID, BlockSize) == 0 &&
            std::memcmp(image + BlockSize, edid + BlockSize, ImageSize - BlockSize) == 0)
            return TakeExtensions(i, registryEDID);
    }
    return false;
}

bool EDIDListClass::FindWithSomeExtensions(unsigned char *registryEDID, const unsigned char *edid) {
    if (registryEDID == nullptr || edid == nullptr) return false;
    for (int i = 0; i < GetCount(); i++) {
        const unsigned char *image = Images[i].data();
        if (std::memcmp(image, registryEDID, BlockSize) != 0) continue;
        int compared = 0;
        bool equal = true;
        for (int offset = BlockSize; offset < ImageSize && equal; offset += BlockSize) {
            // A block is skipped when its first byte is zero in either image. For example, if edid
            // has blocks 1 and 2 and the entry has blocks 1 and 3, only block 1 is compared, and
            // it decides the match.
            if (edid[offset] == 0 || image[offset] == 0) continue;
            compared++;
            equal = std::memcmp(image + offset, edid + offset, BlockSize) == 0;
        }
        // With no block present in both images, the entry does not match here, even though its
        // block 0 is equal.
        if (equal && compared > 0) return TakeExtensions(i, registryEDID);
    }
    return false;
}

bool EDIDListClass::FindBaseBlock(unsigned char *registryEDID) {
    if (registryEDID == nullptr) return false;
    // The weakest match: block 0 alone decides, and the first such entry wins.
    for (int i = 0; i < GetCount(); i++)
        if (std::memcmp(Images[i].data(), registryEDID, BlockSize) == 0)
            return TakeExtensions(i, registryEDID);
    return false;
}
