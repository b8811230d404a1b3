#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/ClassificationItalie.h"
#include "school/etablissement/GenreEtablissement.h"
#include "school/etablissement/GenreFiliere.h"
#include "school/etablissement/OrigineCreationFiliere.h"

#include <QString>
#include <cstdint>

// A course of study a class follows: a national statistical one or the user's own.
struct TypeFiliere {
    uint32_t Ident;
    TypeOrigineCreationFiliere OrigineCreation;
    TypeGenreFiliere Genre;
    QString LibelleCourt; // unique per genre
    QString LibelleLong;
    bool Visible;
    QString CodeSIDI; // the Italian national information system's code
    QString CodeSIDILong;
    uint32_t NumeroGenreEtablissement; // 0 allowed
    TypeClassificationItalie Classification;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeFiliere, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Genre), TAV_CHAMP(LibelleCourt), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(Visible), TAV_CHAMP(CodeSIDI), TAV_CHAMP(CodeSIDILong),
                             TAV_CHAMP(NumeroGenreEtablissement), TAV_CHAMP(Classification))

class TXiFiliere_Base : public TXiClientServeur<TypeFiliere> {
    TAV_CLASSE_XI(TXiFiliere_Base, TXiClientServeur_)
public:
    explicit TXiFiliere_Base(TXiGenreEtablissement &AGenresEtablissement);

    void DeclarerReferencements() override;

protected:
    TXiGenreEtablissement &FGenresEtablissement;
    TIndexComparaison<TypeFiliere> *FIndexGenreLibelle;
    // The predefined courses of study, one per origin.
    TIndexComparaison<TypeFiliere> *FIndexOrigine;
    TIndexComparaison<TypeFiliere> *FIndexCodeSIDI;
    TIndexComparaison<TypeFiliere> *FIndexLibelleCourt;
    TIndexComparaison<TypeFiliere> *FIndexGenreEtablissementLibelle;
};

// Predefined and user courses of study alike may be changed and deleted: the Italian
// imports rewrite them, and the next load makes a missing predefined one again.
class TXiFiliere : public TXiFiliere_Base {
    TAV_CLASSE_XI(TXiFiliere, TXiFiliere_Base)
public:
    using TXiFiliere_Base::TXiFiliere_Base;

    void ValeursParDefautDe(TypeFiliere &ARecord) const override;

    // 0 when none.
    uint32_t NumeroFiliereDeGenreEtLibelle(TypeGenreFiliere AGenre,
                                           const QString &ALibelleCourt) const;
    // 0 for OCF_Utilisateur.
    uint32_t NumeroFiliereDOrigine(TypeOrigineCreationFiliere AOrigine) const;
    // The first in creation order whose short label is the text, compared with case.
    uint32_t NumeroFiliereDeLibelleCourt(const QString &ALibelleCourt) const;
    QString GetLibelleCourt(uint32_t ANumero) const;
    // A live row of origin 1 to 46.
    bool EstFilierePredefinie(uint32_t ANumero) const;
};
