/*
 * Sets or clears the extraction flag on courses and on resource rows. Course commands go through
 * ModifierExtractionCours, which chooses by the course's place in its family: a father goes to
 * ModifierPere, a child changes and then calls back for its father, any other course changes by
 * itself. Writes end in PoserDrapeau, whose answer travels up and decides whether the duration
 * calculator is told.
 */
#include "school/extraction/ExtractionCours.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/Groupe.h"
#include "school/classes/Materiel.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/familles/Responsable.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/CalculDureeCours.h"
#include "school/types/DeploiementListeCours.h"

bool DoitModifier(TypeOpExtraction AOperation, bool AEstExtrait) {
    switch (AOperation) {
    case extr_Extraire: return true;
    case extr_Ajouter: return !AEstExtrait;
    case extr_Enlever: return AEstExtrait;
    }
    return false;
}

bool ValeurExtraction(TypeOpExtraction AOperation) { return AOperation != extr_Enlever; }

namespace {

// Writes the row's flag when it differs; false, nothing written, for an absent row.
template <class T, class X>
bool PoserDrapeau(X &ATable, uint32_t ANumero, bool T::*AChamp, bool AValeur) {
    T *r = nullptr;
    // A flag already at AValeur also answers false, so callers count only rows really written.
    if (!ATable.TrouverArticle(ANumero, r) || r->*AChamp == AValeur) return false;
    T copie = *r;
    copie.*AChamp = AValeur;
    ATable.Modifier(ANumero, copie);
    return true;
}

void SignalerCalcul(TBaseViVur &ABase) {
    TPtr<ICalculDureeCours> calcul;
    if (ABase.TryGetExtension(calcul)) calcul->MarquerPourRecalcul();
}

bool Deplie(TBaseViVur &ABase, uint32_t APere) {
    TPtr<IDeploiementListeCours> deploiement;
    // Without the extension the line counts as folded, so a true flag then needs APropagation to
    // reach the children.
    return ABase.TryGetExtension(deploiement) && deploiement->CoursDeplie(APere);
}

// The father and, as the rule says, its children; whether a course changed.
bool ModifierPere(TBaseViVur &ABase, uint32_t APere, bool AValeur, bool APropagation) {
    TXiCours &cours = *ABase.XiCours;
    bool change = false;
    // Clearing goes down whatever the display, so no child keeps the flag under a cleared father.
    // The |= runs its right side even when change is already true, so the remaining children are
    // still written.
    if (APropagation || !AValeur || Deplie(ABase, APere))
        for (const uint32_t f : cours.CoursFilsDe(APere))
            change |= PoserDrapeau(cours, f, &TypeCours::EstExtrait, AValeur);
    change |= PoserDrapeau(cours, APere, &TypeCours::EstExtrait, AValeur);
    return change;
}

} // namespace

bool ModifierExtractionCours(TBaseViVur &ABase, uint32_t ACours, bool AValeur, bool APropagation) {
    TXiCours &cours = *ABase.XiCours;
    TypeCours *c = nullptr;
    if (!cours.TrouverArticle(ACours, c) || c->StatutCours != EnseignementNormal) return false;
    bool change = false;
    // No early return on an equal flag here: a father already at AValeur may still have children
    // that differ.
    if (c->Parente == CoursPere) {
        change = ModifierPere(ABase, ACours, AValeur, APropagation);
    } else if (c->Parente == CoursFils) {
        if (c->EstExtrait == AValeur) return false;
        // Read before the write, so that c is not used once the row has been modified.
        const uint32_t pere = c->NumeroCoursPere;
        change = PoserDrapeau(cours, ACours, &TypeCours::EstExtrait, AValeur);
        // A damaged base may hold a child without its father: the child changes alone.
        if (cours.Existe(pere)) change |= ModifierExtractionCours(ABase, pere, AValeur, false);
    } else {
        change = PoserDrapeau(cours, ACours, &TypeCours::EstExtrait, AValeur);
    }
    if (change) SignalerCalcul(ABase);
    return change;
}

void ExtraireTousLesCours(TBaseViVur &ABase, bool AValeur) {
    TXiCours &cours = *ABase.XiCours;
    // A father already at AValeur is passed over together with its children, whatever their own
    // flags.
    for (const uint32_t n : cours.CoursNormaux()) {
        TypeCours *c = nullptr;
        // Re-read at each step: a father's change has moved its children already.
        if (!cours.TrouverArticle(n, c) || c->Parente == CoursFils || c->EstExtrait == AValeur)
            continue;
        ModifierExtractionCours(ABase, n, AValeur, false);
    }
}

void ExtraireListeDeCours(TBaseViVur &ABase, const TCardinalDynArray &ACours, bool AValeur) {
    // Children are not filtered out here: one in the list whose flag differs takes its father
    // along.
    for (const uint32_t n : ACours) ModifierExtractionCours(ABase, n, AValeur, false);
}

// Unlike a course change, this passes to no other row and does not mark the duration calculation.
bool ModifierExtractionRessource(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                 bool AValeur) {
    using G = TypeGenreRessource;
    switch (AGenre) {
    case G::Professeur:
        return PoserDrapeau(*ABase.XiProfesseur, ANumero, &TypeProfesseur::EstExtrait, AValeur);
    case G::Groupe: return PoserDrapeau(*ABase.XiGroupe, ANumero, &TypeGroupe::EstExtrait, AValeur);
    case G::Classe: return PoserDrapeau(*ABase.XiClasse, ANumero, &TypeClasse::EstExtrait, AValeur);
    case G::Salle: return PoserDrapeau(*ABase.XiSalle, ANumero, &TypeSalle::EstExtraite, AValeur);
    case G::Eleve: return PoserDrapeau(*ABase.XiEleve, ANumero, &TypeEleve::EstExtrait, AValeur);
    case G::Responsable:
        return PoserDrapeau(*ABase.XiResponsable, ANumero, &TypeResponsable::EstExtrait, AValeur);
    case G::Personnel:
        return PoserDrapeau(*ABase.XiPersonnel, ANumero, &TypePersonnel::EstExtrait, AValeur);
    case G::Materiel:
        return PoserDrapeau(*ABase.XiMateriel, ANumero, &TypeMateriel::EstExtrait, AValeur);
    case G::PartieDivision:
    case G::Matiere:
    case G::Partition: return false;
    }
    return false;
}
