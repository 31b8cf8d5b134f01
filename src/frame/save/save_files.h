// The six save files. Each holder keeps its record in memory for the whole run: `Record()` is that record, `Read()`
// replaces it from storage and `Write()` stores it.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "frame/app/singleton.h"
#include "frame/save/save_records.h"

// A short file fills only the start of the record. A file that does not exist is made from the record.
void ReadSaveFile(const std::string& name, std::span<std::byte> record);
void WriteSaveFile(const std::string& name, std::span<const std::byte> record);

template <class T>
class CXFileSystems {
public:
    void Initialize(const char* name) {
        m_record = {};
        m_bLoaded = false;
        m_strName = name ? name : "";
    }
    void Read() {
        ReadSaveFile(m_strName, std::as_writable_bytes(std::span(&m_record, 1)));
        if constexpr (requires { m_record.BringIntoRange(); }) m_record.BringIntoRange();
        m_bLoaded = true;
    }
    void Write() const { WriteSaveFile(m_strName, std::as_bytes(std::span(&m_record, 1))); }

    T m_record;
    bool m_bLoaded = false;

private:
    std::string m_strName;
};

template <class Holder, class T>
class CXPoweredBy : public CSingleton<Holder> {
public:
    CXPoweredBy() { m_file.Initialize(Holder::c_strFileName); }

    static T& Record() { return File().m_record; }
    static bool IsLoaded() { return File().m_bLoaded; }
    static void Read() { File().Read(); }
    static void Write() { File().Write(); }

private:
    static CXFileSystems<T>& File() { return CSingleton<Holder>::Get().m_file; }

    CXFileSystems<T> m_file;
};

class CXFileStageSystems : public CXPoweredBy<CXFileStageSystems, CXFileStage> {
public:
    static constexpr const char* c_strFileName = "xfile_stages.xpp";

    static int CurSlotIndex() { return Record().currentSlot; }
    static TSaveStage& CurSlot() { return Record().slots[CurSlotIndex()]; }
};

class CXFileItemSystems : public CXPoweredBy<CXFileItemSystems, CXFileItem> {
public:
    static constexpr const char* c_strFileName = "xfile_items.xpp";
};

class CXFileOptionSystems : public CXPoweredBy<CXFileOptionSystems, CXFileOption> {
public:
    static constexpr const char* c_strFileName = "xfile_options.xpp";

    // Sets the music and effect volumes from the player's two switches.
    static void SetDatas();
};

class CXFilePlayTimeSystems : public CXPoweredBy<CXFilePlayTimeSystems, CXFilePlayTime> {
public:
    static constexpr const char* c_strFileName = "xfile_playtime.xpp";
};

class CXFileTutorialSystems : public CXPoweredBy<CXFileTutorialSystems, CXFileTutorial> {
public:
    static constexpr const char* c_strFileName = "xfile_tutorials.xpp";

    static TFileTutorial& CurSlot() { return Record().slots[CXFileStageSystems::CurSlotIndex()]; }
    static void OnSave() { Write(); }
};

class CXFileTutPopUpSystems : public CXPoweredBy<CXFileTutPopUpSystems, CXFileTutPopUp> {
public:
    static constexpr const char* c_strFileName = "xfile_tutpopups.xpp";

    static TFileTutPopUp& CurSlot() { return Record().slots[CXFileStageSystems::CurSlotIndex()]; }
};

class CSPlayTimeSystem {
public:
    static void AddTime();
    static void OnSave() { CXFilePlayTimeSystems::Write(); }
    static void OnLoad() { CXFilePlayTimeSystems::Read(); }
};

// The holders start with their default records and read nothing.
void CreateSaveFiles();
void DestroySaveFiles();
