#pragma once

// One treatment of a batch over a folder of base files: opens each base at net base number
// 0, runs the treatment proper between the suspension of the base's automatic tasks and of
// its displays, times it, writes a statistics line of the base, saves the treated base when
// asked and closes it. User-interface thread only; at most one base is open at a time.

#include "calc/lots/ExtractionsCoursLot.h"

#include "core/conteneurs/Domaine.h"
#include "core/objets/Interface.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TBaseViVur;
class TLogger;
class TNetBase;
struct ITracable;

enum TypeTraitementBase : uint8_t {
    tbPreTraitement,
    tbPlacementAuto,
    tbResoluteur,
    tbOptimisation
};

// A treatment's frame in the batch window.
struct IControleurTraitementBase : IInterface {
    TAV_GUID("{5A0C7E38-B1D4-4F62-9E87-3D2A6F1C0B59}")
    virtual void SignalerExecution(bool AEnCours) = 0;
    // The controls into the treatment's options and output folder.
    virtual void LireOptions() = 0;
    virtual void AfficherOptions() = 0;
};

// The batch window's progress. The object behind it also answers IInterruptible, asked for
// each time the batch needs it.
struct IProgressionBatch : IInterface {
    TAV_GUID("{C93F4B17-2E6A-4D08-B5C1-8A7E0D29F463}")
    virtual void IndiquerTraitement(uint32_t ARang, const QString &AMessage) = 0;
    virtual void PositionnerProgression(uint32_t APosition) = 0;
    virtual void InitialiserProgression(uint32_t AMinimum, uint32_t AMaximum) = 0;
};

// Complex: at least two teachers, or more than one class and class part together, over
// ADomaine.
bool EstCoursComplexe(const TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine);
// The weeks the calculation works on: the selected periods, else the whole year.
TypeDomaine DomaineCalculBase(TBaseViVur &ABase);

class TTraitementBase {
public:
    // Both loggers are kept, not owned; they must outlive the treatment.
    TTraitementBase(TLogger *AMessageLog, TLogger *AErrorLog);
    virtual ~TTraitementBase();
    TTraitementBase(const TTraitementBase &) = delete;
    TTraitementBase &operator=(const TTraitementBase &) = delete;

    virtual QString ClassName() const = 0;
    // The statistics header, then the output folder as set now created.
    virtual void Prepare();
    virtual void Finalize() {}
    virtual bool IsActif() const = 0;
    virtual TypeTraitementBase GetTypeTraitementBase() const = 0;

    // False when the base cannot be opened or the treatment answers false.
    bool ExecuterTraitement(const QString &ANomFichier);

    const QString &RepertoireSource() const { return FRepertoireSource; }
    void SetRepertoireSource(const QString &ARepertoire) { FRepertoireSource = ARepertoire; }
    const QString &RepertoireSortie() const { return FRepertoireSortie; }
    // Ends with a path delimiter.
    void SetRepertoireSortie(const QString &ARepertoire) { FRepertoireSortie = ARepertoire; }
    bool SauverBase() const { return FSauverBase; }
    void SetSauverBase(bool ASauver) { FSauverBase = ASauver; }
    // Not owned; nil for none.
    void SetControleurTraitementBase(IControleurTraitementBase *AControleur) {
        FControleurTraitementBase = AControleur;
    }
    void SetTracable(ITracable *ATracable) { FTracable = ATracable; }
    // In whole seconds.
    uint32_t DureeTest() const { return FDureeTest; }
    const QStringList &StatsCSV() const { return FStatsCSV; }
    // Where the absence of a statistics engine is remembered as told; the batch shares one
    // flag among its treatments, so that it is told once per run.
    void SetMoteurAbsentSignale(bool *ASignale) { FMoteurAbsentSignale = ASignale; }
    // Where the extraction of the bases saved is kept for the treatments that read them next;
    // the batch shares one among its treatments.
    void SetExtractions(TExtractionsCoursLot *AExtractions) { FExtractions = AExtractions; }

protected:
    // Prepare, then the treatment's own output folder and save flag, which the folder made
    // by Prepare does not follow.
    void PreparerAvecSortie(const QString &ARepertoireSortie, bool ASauverBase);
    // On the open base, before the timing.
    virtual void PreparerBase() = 0;
    virtual bool Executer(const QString &ANomFichier) = 0;
    // The statistics lines into FRepertoireSortie + ANomFichier, CR LF, UTF-8 (with a
    // byte-order mark when asked); when the treatment is active and AEcrire.
    void EcrireStatistiques(bool AEcrire, const QString &ANomFichier, bool AMarqueOrdre) const;

    TBaseViVur *FBase = nullptr;
    IControleurTraitementBase *FControleurTraitementBase = nullptr;
    QString FRepertoireSource;
    QString FRepertoireSortie;
    bool FSauverBase = false;
    ITracable *FTracable = nullptr;
    uint32_t FDureeTest = 0;
    uint32_t FTempsInitial = 0;
    TNetBase *FNetBase = nullptr;
    QStringList FStatsCSV;
    TLogger *FMessageLog;
    TLogger *FErrorLog;

private:
    bool OuvrirBase(const QString &AChemin);
    // What a base just read lacks for a calculation: the flags its file does not keep, and
    // the statistics engine when the base came without one.
    void CompleterBaseLue(const QString &AChemin);
    void EnregistrerBase(const QString &ANomFichier);
    void FermerBase();
    void EcrireLigneStatistiques(const QString &ANom);
    // The treatment and everything after it, the base open and suspended.
    bool ExecuterSurBaseOuverte(const QString &ANomFichier);

    // The read reported errors: what was not read would be lost by a save.
    bool FLectureIncomplete = false;
    bool FMoteurAbsentSignalePropre = false;
    bool *FMoteurAbsentSignale = &FMoteurAbsentSignalePropre;
    TExtractionsCoursLot FExtractionsPropres;
    TExtractionsCoursLot *FExtractions = &FExtractionsPropres;
};

// Creates the folder when it does not exist, one level only; raises the system's exception
// "Impossible de créer le répertoire de sortie (<folder>)" when it cannot. True when created.
bool CreerRepertoireSortie(const QString &ARepertoire);
// The text file of ALignes, each ended by CR LF, in UTF-8; raises when it cannot be written.
void EcrireFichierLignes(const QString &AChemin, const QStringList &ALignes, bool AMarqueOrdre);
