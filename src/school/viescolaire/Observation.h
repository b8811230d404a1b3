#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/OrigineCreationObservation.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// A kind of school-life observation: a logbook default, an encouragement, a remark to the
// parents, or a kind the school defines.
struct TypeObservation {
    uint32_t Ident;
    QString Libelle;                                // unique
    TypeOrigineCreationObservation OrigineCreation; // each predefined origin once
    bool Publiable;                                 // may be published to the families' web space
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeObservation, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Publiable))

// The label a predefined kind is created with; empty for OCO_Utilisateur.
QString LibelleObservationPredefinie(TypeOrigineCreationObservation AOrigine);
// The user's kinds a new base starts with, in creation order.
QStringList LibellesObservationsInitiales();

class TXiObservation_Base : public TXiClientServeur<TypeObservation> {
    TAV_CLASSE_XI(TXiObservation_Base, TXiClientServeur_)
public:
    TXiObservation_Base();

    virtual TypeModeIndexation ModeIndexOrigine(const TypeObservation &ARecord) const = 0;

protected:
    TIndexComparaison<TypeObservation> *FIndexLibelle; // unique
    // The predefined kinds alone, each once; the users' are left out.
    TIndexComparaison<TypeObservation> *FIndexOrigine;
    // Predefined kinds first (descending origin), then by label.
    TIndexComparaison<TypeObservation> *FIndexOrigineLibelle;
};

class TXiObservation : public TXiObservation_Base {
    TAV_CLASSE_XI(TXiObservation, TXiObservation_Base)
public:
    TXiObservation() : FArticlesInitiaux(*this) {}

    TypeModeIndexation ModeIndexOrigine(const TypeObservation &ARecord) const override;
    // False for a missing row, the encouragements and the parents' observations: the
    // logbook-default kind stays modifiable.
    bool EstModifiable(uint32_t ANumero) const override;
    // False for the initial rows only.
    bool EstSupprimable(uint32_t ANumero) const override;

    // The predefined rows, as the initial-rows step registers them; they follow rollbacks,
    // are emptied with the table and left by a deleted row.
    void AjouterArticleInitial(uint32_t ANumero) { FArticlesInitiaux.Add(ANumero); }
    const TEnsembleNumerosArticles &ArticlesInitiaux() const { return FArticlesInitiaux; }

    // 0 for OCO_Utilisateur or when none.
    uint32_t NumeroObservationPredefinie(TypeOrigineCreationObservation AOrigine) const;
    uint32_t NumeroDefautDeCarnet() const {
        return NumeroObservationPredefinie(OCO_Pre_DefautDeCarnet);
    }
    uint32_t NumeroEncouragement() const {
        return NumeroObservationPredefinie(OCO_Pre_Encouragement);
    }
    uint32_t NumeroObservationParents() const {
        return NumeroObservationPredefinie(OCO_Pre_ObservationParents);
    }
    bool EstObservationUtilisateur(uint32_t ANumero) const;
    bool EstPubliable(uint32_t ANumero) const;
    QString Libelle(uint32_t ANumero) const;
    // In the list's order, joined by ", "; missing numbers are left out.
    QString StrLibelles(const TCardinalDynArray &ANumeros) const;
    // OVS_Autres for a missing row.
    TypeGenreObservationVS GenreObservationVS(uint32_t ANumero) const;
    // A predefined genre gives its one row (0 when it is missing); OVS_Autres every row but
    // the three predefined ones.
    TypeEnsembleCardinal ObservationsDuGenre(TypeGenreObservationVS AGenre) const;

private:
    TEnsembleNumerosArticles FArticlesInitiaux;
};
