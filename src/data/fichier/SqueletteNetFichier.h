#pragma once

#include "data/fichier/NetDatabaseFormatter.h"

#include "core/conteneurs/Version.h"
#include "core/objets/Interface.h"
#include "core/systeme/ProduitOrlek.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

// The kinds of the elements of a file; a set of kinds is a byte, kind k its bit k, the empty
// set standing for every kind. Kinds 0 and 1 are the header and its extended block.
constexpr uint8_t GenreSqueletteEntete = 0;
constexpr uint8_t GenreSqueletteBlocEtendu = 1;
constexpr uint8_t GenreSqueletteParametres = 2;
constexpr uint8_t GenreSqueletteTable = 3;
constexpr uint8_t GenreSqueletteCommandes = 4;

// One chunk of an element, as the analyser describes it.
struct TypeInfosDonneesBrute {
    uint32_t Ordre = 0;
    int64_t Debut = 0;
    int64_t Taille = 0;
    uint32_t IdentDebut = 0;
    uint32_t IdentFin = 0;
    QByteArray Empreinte;
};
using TTableauInfosDonneesBrute = QList<TypeInfosDonneesBrute>;

// Supplied by the caller: describes the bytes of each element (its fingerprints are its own).
struct IAnalyseurDonneesBrutes : IInterface {
    TAV_GUID("{7A0C3E58-2B19-4F6D-8E47-C51B9D2A3F06}")
    virtual uint8_t ModeAnalyse(uint8_t AGenre, const QString &ANom) = 0;
    virtual uint32_t ChiffreAnalyseur() = 0;
    virtual TTableauInfosDonneesBrute Analyser(uint8_t AGenre, const QString &ANom, int64_t ADebut,
                                               const QByteArray &AOctets) = 0;
    // Only for the elements whose mode is 1.
    virtual void ApresAnalyse(uint8_t AGenre, const QString &ANom,
                              const TTableauInfosDonneesBrute &AChunks) = 0;

protected:
    ~IAnalyseurDonneesBrutes() = default;
};

// Where an element of the file starts and how long it is, tag and framing included.
struct TElementSquelette {
    int64_t Position = 0;
    int64_t Taille = 0;
    QString Nom; // "PARAMETRES", the table's name, or "COMMANDES"
    uint8_t Genre = 0;
    TTableauInfosDonneesBrute Chunks;
    uint8_t ModeAnalyse = 0;
    TPtr<IAnalyseurDonneesBrutes> Analyseur;
};

// The map of a base file: its header's values and its elements in file order.
class TSqueletteNetFichier {
public:
    // The first four bytes as one little-endian word: format number, major, minor.
    uint32_t MotEntete = 0;
    bool Etendu = false;
    uint8_t Produit = 0;
    uint8_t GenreApplication = 0;
    uint8_t Pays = 0;
    TypeVersion Version;
    TBlocEtenduNetBase BlocEtendu;
    uint32_t ChiffreAnalyseur = 0;

    void AjouterElement(std::unique_ptr<TElementSquelette> AElement) {
        FElements.push_back(std::move(AElement));
    }
    TElementSquelette &GetElement(int32_t AIndice) const { return *FElements.at(size_t(AIndice)); }
    // The elements whose kind is in AGenres (all for the empty set).
    int32_t GetNombreElements(uint8_t AGenres = 0) const;
    int32_t NombreElements() const { return int32_t(FElements.size()); }

private:
    std::vector<std::unique_ptr<TElementSquelette>> FElements;
};

// Builds a skeleton while the header and the elements are read; each body is skipped by its
// size unless an analyser asks for its bytes.
class TConstructeurSquelette {
public:
    TConstructeurSquelette(TSqueletteNetFichier &ASquelette,
                           const TPtr<IAnalyseurDonneesBrutes> &AAnalyseur);

    void GererEnteteFichier(uint32_t AMotEntete, bool AEtendu, const TBlocEtenduNetBase &ABloc,
                            uint8_t AProduit, uint8_t AGenre, uint8_t APays,
                            const TypeVersion &AVersion);
    void GererParametresBase(IFormatter *AFormateur, int64_t APosition, int64_t ALongueur,
                             uint32_t ATaille);
    void GererNetDonnee(IFormatter *AFormateur, const QString &ANom, int64_t APosition,
                        int64_t ALongueur, uint32_t ATaille);
    void GererCommande(IFormatter *AFormateur, int64_t APosition, int64_t ALongueur,
                       uint32_t ATaille);

    // The end of the previous element.
    int64_t Courante = 0;

private:
    void Ajouter(IFormatter *AFormateur, int64_t APosition, int64_t ATaille, const QString &ANom,
                 uint8_t AGenre);

    TSqueletteNetFichier &FSquelette;
    TPtr<IAnalyseurDonneesBrutes> FAnalyseur;
    TElementSquelette *FCommandes = nullptr;
};

// The skeleton of the file a single-file base formatter reads (its position kept).
std::unique_ptr<TSqueletteNetFichier>
ConstruireSquelette(TNetDatabaseFormatter &ASource,
                    const TPtr<IAnalyseurDonneesBrutes> &AAnalyseur = {});
// Writes on ACible, from ASource and its skeleton, the header (header 1.4 with the source's
// values) and the elements of the kinds of AGenres, the tables named in ANomsExclus left out
// and the block's table count lowered accordingly. A source of a class without the extended
// block is refused (EExceptionEcritureFichier); a short copy raises "Taille écrite non valide".
void EcrireDepuisSquelette(TNetDatabaseFormatter &ASource, const TSqueletteNetFichier &ASquelette,
                           TNetDatabaseFormatter &ACible, const QStringList &ANomsExclus = {},
                           uint8_t AGenres = 0);
