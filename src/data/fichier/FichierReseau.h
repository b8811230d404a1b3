#pragma once

#include "data/net/InterfacesFichierNet.h"

#include "core/objets/ObjetInterfacable.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/texte/FluxTexte.h"

#include <QString>

#include <cstdint>
#include <memory>

class TFileStream;
class TStream;

// A file that cannot be created, or whose replacement failed.
TAV_EXCEPTION(EFCreateError, EFOpenError)

// The binary formatter put over a file object's stream.
using TClasseFormateurFichier = TObjetPossede<TBinaryFormatter> (*)(TStream *AFlux);

// An open base file: a stream on it and a UTF-8 binary formatter over the stream.
//
// Linux has no share modes: the modes keep each other out through open-file-description
// locks (F_OFD_SETLK, never waiting) on the bytes 0 and 1, which exclude two programs or two
// file objects of one program alike:
//   mode 1: read lock on byte 1                 (refused while a mode 3 holds the file)
//   mode 2: write lock on byte 0                (refused while 0, 2, 3 or 4 hold it)
//   mode 3: write locks on bytes 0 and 1        (refused while anyone holds it)
//   other:  read locks on bytes 0 and 1         (refused while 2 or 3 hold it)
// The locks belong to the open file: a save that replaces the file (RemplacerContenu) takes
// them on the new file before it takes the name, so the base is never unlocked. Every opening
// checks, once locked, that the name still gives the file it holds (a save elsewhere may have
// renamed a new one over it meanwhile), and opens again when it does not.
class TFichierReseau : public TObjetInterfacable {
    TAV_CLASSE(TFichierReseau, TObjetInterfacable)
public:
    // Raises EFOpenError (a missing file, a refused lock) or EFCreateError (creation or
    // replacement). ACreer makes missing folders and the file; ARemplacer puts an empty file
    // in place of an existing one, which no one else may hold in any mode: the empty file is
    // made beside it with this mode's locks, then renamed over it (a failure before leaves
    // it whole). AReessayer tries a refused opening a few more times.
    TFichierReseau(const QString &ANomFichier, uint8_t AMode,
                   TClasseFormateurFichier AClasse = nullptr, bool ACreer = false,
                   bool ARemplacer = false, bool AReessayer = false);
    // The existing file opened to be written over whole: refused as a replacement is, then
    // held with AMode's locks; its content stays until RemplacerContenu delivers a new one.
    struct TPourRemplacer {};
    TFichierReseau(TPourRemplacer, const QString &ANomFichier, uint8_t AMode,
                   TClasseFormateurFichier AClasse = nullptr);
    void Destroy() override;

    const QString &NomFichier() const { return FNomFichier; }
    // The file's real place, links resolved when it was opened: where a save replaces it.
    const QString &CheminReel() const { return FCheminReel; }
    uint8_t Mode() const { return FMode; }
    TStream *Flux() const;
    TFileStream *FluxFichier() const { return FFlux.get(); }
    TBinaryFormatter *Formateur() const { return FFormateur.get(); }
    // The system still answers for the open file.
    bool EstValide() const;
    // fsync; a refusal raises EExceptionEcritureFichier with AMessage, the reason its detail.
    void ValiderEcriture(const QString &AMessage);

    // The whole of AImage becomes the file, atomically: a new file beside it with the same
    // permission bits and this mode's locks, written whole and synced, renamed over the file
    // (the folder synced), and this object then holds it. Any failure before the rename
    // leaves the file as it was, removes the new one and raises EExceptionEcritureFichier
    // "Taille écrite non valide" with the system's reason. Files of a killed save are removed
    // first when this mode keeps other writers out. A mode that does not write (0, 1, 4) is
    // refused the same way before anything is made.
    void RemplacerContenu(TStream &AImage);

    // The same into ACible, which need not exist nor be open; its locks are not kept. An
    // existing ACible that anyone holds is refused as a replacement is (EFOpenError).
    static void EcrireAtomiquement(const QString &ACible, TStream &AImage);

    // Where the next append of commands goes in this file (0: its end), as its last reading
    // or writing left it.
    int64_t FinCommandes() const { return FFinCommandes; }
    void SetFinCommandes(int64_t AFin) { FFinCommandes = AFin; }

    // Whether AMode writes the file (2, 3); the refusal a reading mode gets.
    static bool ModeEcriture(uint8_t AMode);
    static QString TexteLectureSeule();
    // True when the descriptor could take AMode's locks.
    static bool PoserVerrous(int ADescripteur, uint8_t AMode);

private:
    // The new descriptor holding the image, named over ACible; the locks of AMode taken.
    static int Livrer(const QString &ACible, TStream &AImage, uint8_t AMode, int APermissions,
                      bool ASupprimerPerimes);
    // The same, -1 and the system's error in AErreur on a failure.
    static int Livrer(const QString &ACible, TStream &AImage, uint8_t AMode, int APermissions,
                      bool ASupprimerPerimes, int &AErreur);
    // ACheminReel opened for writing with the exclusive locks: no one else holds it.
    static int OuvrirSeul(const QString &ANom, const QString &ACheminReel);

    QString FNomFichier;
    QString FCheminReel;
    uint8_t FMode;
    std::unique_ptr<TFileStream> FFlux;
    TObjetPossede<TBinaryFormatter> FFormateur;
    int64_t FFinCommandes = 0;
};
