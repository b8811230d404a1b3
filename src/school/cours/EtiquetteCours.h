#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/OrigineCreationEtiquetteCours.h"
#include "school/cours/StatutCours.h"
#include "school/cours/StatutMotif.h"
#include "school/types/GenreRessource.h"

#include <QString>
#include <cstdint>

// A label telling what happened to a course, with one text per resource genre.
struct TypeEtiquetteCours {
    uint32_t Ident;
    TypeOrigineCreationEtiquetteCours OrigineCreation; // each predefined label once
    QString Raison;                                    // unique as typed
    QString Code;
    QString Libelles[NombreGenresRessource]; // by TypeGenreRessource
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEtiquetteCours, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Raison), TAV_CHAMP(Code),
                             TAV_CHAMP_INDEXE(Libelles, TypeGenreRessource))

class TXiEtiquetteCours_Base : public TXiClientServeur<TypeEtiquetteCours> {
    TAV_CLASSE_XI(TXiEtiquetteCours_Base, TXiClientServeur_)
public:
    TXiEtiquetteCours_Base();

    virtual TypeModeIndexation
    ModeIndexOrigineCreation(const TypeEtiquetteCours &ARecord) const = 0;

protected:
    TIndexComparaison<TypeEtiquetteCours> *FIndexRaison; // unique
    TIndexComparaison<TypeEtiquetteCours> *FIndexOrigine;
    TIndexComparaison<TypeEtiquetteCours> *FIndexRaisonSansCasse;
};

class TXiEtiquetteCours : public TXiEtiquetteCours_Base {
    TAV_CLASSE_XI(TXiEtiquetteCours, TXiEtiquetteCours_Base)
public:
    TXiEtiquetteCours() : FNonSupprimables(*this) {}

    // Unique for a predefined origin; the user's labels are left out.
    TypeModeIndexation ModeIndexOrigineCreation(const TypeEtiquetteCours &ARecord) const override;
    // False for a label marked not deletable.
    bool EstSupprimable(uint32_t ANumero) const override;

    // The labels that may not be deleted follow rollbacks and are emptied with the table.
    void MarquerNonSupprimable(uint32_t ANumero) { FNonSupprimables.Add(ANumero); }
    bool EstNonSupprimable(uint32_t ANumero) const { return FNonSupprimables.Contains(ANumero); }

    uint32_t NumeroDeRaison(const QString &ARaison) const;
    // 0 for the user's origin or when none.
    uint32_t NumeroDeOrigine(TypeOrigineCreationEtiquetteCours AOrigine) const;
    uint32_t GetNumeroEtiquettePredefinie(TypeOrigineCreationEtiquetteCours AOrigine) const;
    QString GetRaison(uint32_t ANumero) const;
    QString GetCode(uint32_t ANumero) const;
    // OCEC_Utilisateur for a missing label.
    TypeOrigineCreationEtiquetteCours GetOrigineCreation(uint32_t ANumero) const;
    // Staff read the teachers' text, equipment the rooms'.
    QString LibelleEtiquettePourGenre(uint32_t ANumero, TypeGenreRessource AGenre) const;
    // Empty for the user's origin and when no label has that origin.
    QString LibelleEtiquetteDeOrigine(TypeOrigineCreationEtiquetteCours AOrigine,
                                      TypeGenreRessource AGenre) const;
    QString RaisonDeOrigine(TypeOrigineCreationEtiquetteCours AOrigine) const;
    // Empty for the user's origin; raises EExceptionArticleInexistant when no label has it.
    QString CodeDeOrigine(TypeOrigineCreationEtiquetteCours AOrigine) const;

    // The predefined label matching an absence motive's status; OCEC_Pre_ATraiter otherwise.
    static TypeOrigineCreationEtiquetteCours OrigineEtiquetteDeStatutMotif(TypeStatutMotif AStatut);
    // A replacement course may not carry the labels of courses that do not take place; every
    // other course, those of courses that do.
    static TypeOriginesCreationEtiquetteCours OriginesInterditesPourStatut(TypeStatutCours AStatut);
    // In slot order.
    TCardinalDynArray EtiquettesInterditesPourStatut(TypeStatutCours AStatut) const;

private:
    TEnsembleNumerosArticles FNonSupprimables;
};
