#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/OrigineCreationExamenScolaire.h"

#include <QString>
#include <cstdint>

// An exam a class prepares: a series of the lower-secondary national diploma, or the
// user's own.
struct TypeExamenScolaire {
    uint32_t Ident;
    TypeOrigineCreationExamenScolaire OrigineCreation;
    QString Abreviation; // unique with LibelleLong
    QString LibelleCourt;
    QString LibelleLong;
    QString LibelleOption; // empty for a series without option
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeExamenScolaire, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Abreviation), TAV_CHAMP(LibelleCourt),
                             TAV_CHAMP(LibelleLong), TAV_CHAMP(LibelleOption))

class TXiExamenScolaire_Base : public TXiClientServeur<TypeExamenScolaire> {
    TAV_CLASSE_XI(TXiExamenScolaire_Base, TXiClientServeur_)
public:
    TXiExamenScolaire_Base();

protected:
    TIndexComparaison<TypeExamenScolaire> *FIndexAbreviationLibelle;
    // The predefined series, one per origin.
    TIndexComparaison<TypeExamenScolaire> *FIndexOrigine;
};

class TXiExamenScolaire : public TXiExamenScolaire_Base {
    TAV_CLASSE_XI(TXiExamenScolaire, TXiExamenScolaire_Base)
public:
    TXiExamenScolaire() : FExamensProteges(*this) {}

    void ValeursParDefautDe(TypeExamenScolaire &ARecord) const override;
    // Every exam in the Italian distribution; else not a protected one. Without the
    // application-information service the base counts as French.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    void AjouterExamenProtege(uint32_t AExamen) { FExamensProteges.Add(AExamen); }
    const TEnsembleNumerosArticles &ExamensProteges() const { return FExamensProteges; }

    // 0 for OCES_Utilisateur.
    uint32_t NumeroExamenDOrigine(TypeOrigineCreationExamenScolaire AOrigine) const;
    // The series an optional series is based on; any other origin unchanged.
    static TypeOrigineCreationExamenScolaire
    OrigineSansOption(TypeOrigineCreationExamenScolaire AOrigine);
    // The exam of the series without option; 0 for a missing or user exam.
    uint32_t NumeroExamenDeBase(uint32_t AExamen) const;
    // A live exam of the general or the vocational series.
    bool EstExamenDeBase(uint32_t AExamen) const;
    // In number order.
    TCardinalDynArray ExamensDeBase() const;

private:
    // Follows rollbacks; emptied by Vider, and a deleted row leaves it.
    TEnsembleNumerosArticles FExamensProteges;
};
