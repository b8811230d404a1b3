#pragma once

#include "calc/conteneurs/MappingsCalcul.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/MappingInteger.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/types/Diagnostic.h"

#include <QList>
#include <QString>

#include <cstdint>

// Around the choice of a replacement teacher: the answers given in advance for one
// replacement window, the routines that reach that window, and the rows of its candidates.

struct IReponseAnticipee : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B1A}")
    // False, AReponse untouched, when the question has no answer yet.
    virtual bool GetReponse(int32_t AQuestion, int32_t &AReponse) = 0;
    virtual void SetReponse(int32_t AQuestion, int32_t AReponse) = 0;
};

class TReponseAnticipee : public TObjetInterfacable, public IReponseAnticipee {
    TAV_INTERFACES(TReponseAnticipee, TObjetInterfacable, IReponseAnticipee)
public:
    TReponseAnticipee() : TObjetInterfacable(true) {}
    bool GetReponse(int32_t AQuestion, int32_t &AReponse) override;
    void SetReponse(int32_t AQuestion, int32_t AReponse) override;

private:
    MappingIntegerInteger FReponses;
};

// What the routines answer without a chosen teacher.
constexpr uint32_t cPlusieursRemplacants = 0xFFFFFFFFu;
constexpr uint32_t cAucunRemplacant = 0xFFFFFFFCu;

// Opens the replacement window with the five values; whether a replacement was chosen.
// Without a registered window nothing opens and the answer is false.
bool ChoisirRemplacant(uint32_t ARef, uint32_t ARef2, uint32_t ANumero1, uint32_t ANumero2,
                       uint32_t AOptions);
// The teacher chosen for the course, cPlusieursRemplacants for several, cAucunRemplacant when
// none was chosen or no window is registered.
uint32_t RemplacantChoisi(uint32_t ACours);

// The diagnostics the candidate list accepts by default for an option of the replacement
// frame.
TypeDiagnostics DiagnosticsAcceptesParDefaut(uint8_t AOption);

// --- Candidate rows ---

struct TypeInfosCategories {
    // Level to category name, from the top level down.
    MappingCardinalString ContexteArborescent;
    int32_t Niveau = 0;
    int32_t ValTriPrioritaire = 0;
    bool EstVisible = false;
    bool EstCategorie = false;
    bool EstDeployee = false;
    bool EstClassementCumul = false;
};

struct TypeAffichageSelectionRemplacants {
    int32_t FChampTri = 0;
    // Non-zero: a conventional row, listed first.
    uint32_t ValeurConventionnelle = 0;
    int32_t NbrePlaces = 0;
    QString StrRessource;
    uint32_t NumeroRessource = 0;
    int32_t NbreRemplacements = 0;
    int32_t RetardService = 0;
    TypeInfosCategories InfosCategories;
    bool EnvoiCourrier = false;
    int32_t NbOccurrences = 0;

    bool EstConventionnelle() const { return ValeurConventionnelle != 0; }
    // The resource's name, or for a heading the category of its level.
    QString NomAffiche() const;
};

// Rows are numbered from 1 in the order they were added.
class TAffichageSelectionRemplacants {
public:
    int32_t Ajouter(const TypeAffichageSelectionRemplacants &ALigne,
                    const TypeInfosCategories &AContexte);
    bool GetLigne(int32_t ANumero, TypeAffichageSelectionRemplacants &ALigne) const;
    bool Modifier(int32_t ANumero, const TypeAffichageSelectionRemplacants &ALigne);
    // The visible rows.
    int32_t Count() const;
    // The row numbers in display order (every row) and in visible order (by sort value).
    QList<int32_t> OrdreAffichage() const;
    QList<int32_t> OrdreVisible() const;
    // Rank (from 1) in the visible order; 0 when absent.
    int32_t RangDe(uint32_t ANumeroRessource) const;
    int32_t RangDeNom(const QString &ANom) const;
    // Inverts a heading and shows or hides what lies under it; false for a plain row.
    bool BasculerDeploiement(int32_t ANumero);
    void ToutCocher() { Cocher(true); }
    void ToutDecocher() { Cocher(false); }
    TypeEnsembleCardinal RessourcesCochees() const;

    static int32_t ComparerAffichage(const TypeAffichageSelectionRemplacants &A,
                                     const TypeAffichageSelectionRemplacants &B);

private:
    void Cocher(bool AValeur);

    QList<TypeAffichageSelectionRemplacants> FLignes;
};
