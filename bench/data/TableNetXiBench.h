#pragma once

// The stored-table benchmark's test table (bench/data/BenchNetXi.cpp), shared with the
// benchmarks of the stored school tables, which set their rows beside this table's at the
// same stored bytes per row: a row table with two references into a group table, a
// non-unique index, and a stored form translating both references.
#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetBase.h"
#include "data/net/NetXiTransType.h"

#include "data/base/BaseXi.h"
#include "data/tables/references/Referencement.h"
#include "data/tables/references/XiClientServeur.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>

enum class TypeGenreBench : uint8_t { gbA, gbB, gbC };

struct TypeCyclesBench {
    uint64_t Bits;
};

struct TypeGroupeBench {
    uint32_t Ident;
    QString Nom;
};

// 57 bytes stored with its marker: identifier, two references, a 12-character string,
// two doubles, an enumeration, an 8-byte set.
struct TypeLigneBench {
    uint32_t Ident;
    uint32_t NumeroGroupe;
    uint32_t NumeroGroupeBis;
    QString Nom;
    double Valeur;
    double Date;
    TypeGenreBench Genre;
    TypeCyclesBench Cycles;
};

struct TypeNetLigneBench {
    uint32_t Ident;
    uint32_t IdentGroupe;
    uint32_t IdentGroupeBis;
    QString Nom;
    double Valeur;
    double Date;
    TypeGenreBench Genre;
    TypeCyclesBench Cycles;
};

TAV_INFO_TYPE_ENUMERATION(TypeGenreBench, u"gbA", u"gbB", u"gbC")
TAV_INFO_TYPE_ENSEMBLE(TypeCyclesBench, void, 0, 63)
TAV_INFO_TYPE_ENREGISTREMENT(TypeGroupeBench, TAV_CHAMP(Ident), TAV_CHAMP(Nom))
TAV_INFO_TYPE_ENREGISTREMENT(TypeLigneBench, TAV_CHAMP(Ident), TAV_CHAMP(NumeroGroupe),
                             TAV_CHAMP(NumeroGroupeBis), TAV_CHAMP(Nom), TAV_CHAMP(Valeur),
                             TAV_CHAMP_DATE(Date), TAV_CHAMP(Genre), TAV_CHAMP(Cycles))
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetLigneBench, TAV_CHAMP(Ident), TAV_CHAMP(IdentGroupe),
                             TAV_CHAMP(IdentGroupeBis), TAV_CHAMP(Nom), TAV_CHAMP(Valeur),
                             TAV_CHAMP_DATE(Date), TAV_CHAMP(Genre), TAV_CHAMP(Cycles))

inline constexpr uint32_t NombreGroupes = 100;

class TXiGroupeBench : public TXiClientServeur<TypeGroupeBench> {
    TAV_CLASSE_XI(TXiGroupeBench, TXiClientServeur_)
public:
    TXiGroupeBench() : TXiClientServeur(QStringLiteral("TXiGroupeBench")) {}
};

// A non-unique index on (NumeroGroupe, Nom) besides the unique identifier index.
class TXiLigneBench : public TXiClientServeur<TypeLigneBench> {
    TAV_CLASSE_XI(TXiLigneBench, TXiClientServeur_)
public:
    explicit TXiLigneBench(TXiGroupeBench &AGroupes)
        : TXiClientServeur(QStringLiteral("TXiLigneBench")), FGroupes(AGroupes) {
        Referencements().ProposerIndex(
            *CreerIndex(false, {QStringLiteral("NumeroGroupe"), QStringLiteral("Nom")}));
    }
    void DeclarerReferencements() override {
        TXiClientServeur::DeclarerReferencements();
        DeclarerReferencement({QStringLiteral("NumeroGroupe")}, &FGroupes, false);
        DeclarerReferencement({QStringLiteral("NumeroGroupeBis")}, &FGroupes, true);
    }

private:
    TXiGroupeBench &FGroupes;
};

class TBaseXiBench : public TBaseXi {
    TAV_CLASSE(TBaseXiBench, TBaseXi)
public:
    TBaseXiBench() : TBaseXi(0) {}
    void CreerTables() override {
        Groupes = AjouterTable(std::make_unique<TXiGroupeBench>());
        Lignes = AjouterTable(std::make_unique<TXiLigneBench>(*Groupes));
    }
    TXiGroupeBench *Groupes = nullptr;
    TXiLigneBench *Lignes = nullptr;
};

// The fields both records hold alike, either way.
template <class S, class D> void CopierChampsSimples(const S &ASource, D &ADestination) {
    ADestination.Ident = ASource.Ident;
    ADestination.Nom = ASource.Nom;
    ADestination.Valeur = ASource.Valeur;
    ADestination.Date = ASource.Date;
    ADestination.Genre = ASource.Genre;
    ADestination.Cycles = ASource.Cycles;
}

class TNetLigneBench : public TNetXiTransType<TypeLigneBench, TypeNetLigneBench> {
    TAV_CLASSE(TNetLigneBench, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    TXiClientServeur_ *Groupes() const { return static_cast<TBaseXiBench *>(BaseXi())->Groupes; }
    void ConvertirDepuisNet(TPtr<IErreur> &E, const TypeNetLigneBench &N, TypeLigneBench &A,
                            uint8_t) override {
        CopierChampsSimples(N, A);
        A.NumeroGroupe = TraduireIdentEnNumero(Groupes(), N.IdentGroupe, true, this, E);
        A.NumeroGroupeBis = TraduireIdentEnNumero(Groupes(), N.IdentGroupeBis, false, this, E);
    }
    void ConvertirVersNet(TPtr<IErreur> &E, const TypeLigneBench &A, TypeNetLigneBench &N, uint8_t,
                          uint32_t) override {
        CopierChampsSimples(A, N);
        N.IdentGroupe = TraduireNumeroEnIdent(Groupes(), A.NumeroGroupe, true, this, E);
        N.IdentGroupeBis = TraduireNumeroEnIdent(Groupes(), A.NumeroGroupeBis, false, this, E);
    }
};

class TNetBaseBench : public TNetBase {
public:
    TNetXi *Lignes = nullptr;
    // The size hint that sets how many rows an enciphered block holds.
    uint32_t TailleEstimee = 60;
    void CreerNetXis() override {
        TNetBase::CreerNetXis();
        Lignes = CreerNetTable(ClasseNetXi<TNetLigneBench>(), TXiLigneBench::ClassType(),
                               QStringLiteral("LIGNE"), {}, TailleEstimee, 0, Options() & 1);
    }
};

// A base whose groups are filled, its rows filled when ALignes; their names padded to
// ALongueurNom characters, which sizes the stored row, ATailleEstimee the size hint.
struct TBasesBench {
    TPtr<TBaseXiBench> Base = Creer<TBaseXiBench>();
    TPtr<TNetBaseBench> Net = Creer<TNetBaseBench>();
    TBasesBench(bool AChiffre, uint32_t ALignes, int ALongueurNom = LongueurNomCourante,
                uint32_t ATailleEstimee = 60) {
        Net->AffecterBaseXi(Base.get());
        Net->TailleEstimee = ATailleEstimee;
        Net->SetOptions(AChiffre ? 1 : 0);
        Net->SetVersionBase(TNetBase::VersionProgramme());
        for (uint32_t g = 1; g <= NombreGroupes; ++g)
            Base->Groupes->Creer(TypeGroupeBench{0, QStringLiteral("G%1").arg(g)});
        for (uint32_t i = 1; i <= ALignes; ++i) Base->Lignes->Creer(Ligne(i, ALongueurNom));
    }
    ~TBasesBench() { Net->Free(); }
    TBasesBench(const TBasesBench &) = delete;
    TBasesBench &operator=(const TBasesBench &) = delete;
    // "Ligne 000001": 57 stored bytes with the marker.
    static constexpr int LongueurNomCourante = 12;
    // The usual name padded to ALongueur characters, or its last ALongueur ones.
    static QString Nom(uint32_t I, int ALongueur) {
        const QString nom = QStringLiteral("Ligne %1").arg(I, 6, 10, QLatin1Char('0'));
        return ALongueur < nom.size() ? nom.right(ALongueur) : nom.leftJustified(ALongueur, u'.');
    }
    static TypeLigneBench Ligne(uint32_t I, int ALongueurNom = LongueurNomCourante) {
        return TypeLigneBench{0,
                              1 + I % NombreGroupes,
                              I % 3 ? 0 : 1 + (I * 7) % NombreGroupes,
                              Nom(I, ALongueurNom),
                              I * 0.5,
                              45000.0 + I % 365,
                              TypeGenreBench(I % 3),
                              TypeCyclesBench{uint64_t(I) * 0x9E3779B97F4A7C15ull}};
    }
};

// The table's stored image in the clear: its header and articles.
inline QByteArray ImageLignesBench(TNetXi *ANet) {
    TMemoryStream flux;
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &flux, false);
    ANet->EcrireTable(f.get());
    return flux.Octets();
}

// The stored bytes of one row in the clear (marker included, header apart) when the names
// have ALongueurNom characters.
inline double OctetsParLigneBench(int ALongueurNom) {
    constexpr uint32_t lignes = 1000;
    TBasesBench vide(false, 0), pleine(false, lignes, ALongueurNom);
    return double(ImageLignesBench(pleine.Net->Lignes).size() -
                  ImageLignesBench(vide.Net->Lignes).size()) /
           lignes;
}

// The name length whose rows store AOctetsParLigne bytes each, so that another table's stored
// rows meet this one's at the same size: the names are ASCII, one byte a character.
inline int LongueurNomPourOctets(double AOctetsParLigne) {
    const double fixes = OctetsParLigneBench(0);
    return std::max(0, int(AOctetsParLigne - fixes + 0.5));
}
