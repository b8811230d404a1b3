/*
 * Finds the contract that applies to a class through its division, and checks a group's own
 * contract against those of its component classes. The initial contract serves both as the
 * fallback result and as the mark that no usable contract has been found. ContratDuGroupeEstCode3
 * builds on the conformity check and uses the common contract it hands back.
 */
#include "school/requetes/RequetesContrat.h"

#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/DivisionGEP.h"

using namespace Qt::StringLiterals;

TRequetesContrat::TRequetesContrat(TXiClasse &AClasses, TXiContrat &AContrats,
                                   TXiDivisionGEP &ADivisions, TXiGroupe &AGroupes,
                                   TXiRelationGroupeComposante &AComposantes)
    : FClasses(AClasses), FContrats(AContrats), FDivisions(ADivisions), FGroupes(AGroupes),
      FComposantes(AComposantes) {}

uint32_t TRequetesContrat::ContratDeClasse(uint32_t AClasse) const {
    TypeClasse classe;
    FClasses.Lire(AClasse, classe);
    // Division number 0 means that none is attached. A number whose division cannot be found falls
    // through to the initial contract as well.
    if (classe.NumeroDivisionGEP != 0)
        if (const TypeDivisionGEP *division = FDivisions.Get(classe.NumeroDivisionGEP))
            return division->NumeroContrat;
    return FContrats.NumeroContratInitial();
}

bool TRequetesContrat::ContratDuGroupeConforme(uint32_t AGroupe, uint32_t &AContrat) const {
    const TypeGroupe *groupe = FGroupes.Get(AGroupe);
    if (!groupe) return false;
    const uint32_t initial = FContrats.NumeroContratInitial();
    const uint32_t contratGroupe = groupe->NumeroContrat;
    // A group that holds the initial contract can never conform: this test and the one on code "3"
    // below both exclude it.
    bool conforme = contratGroupe != initial;
    // The classes agree on one contract, or the running contract falls back to the initial one.
    uint32_t contrat = initial;
    for (const uint32_t numero : FComposantes.ClassesDuGroupe(AGroupe)) {
        const TypeClasse &classe = FClasses.GetExistant(numero);
        if (classe.NumeroDivisionGEP == 0) {
            conforme = false;
            contrat = initial;
            break;
        }
        const TypeDivisionGEP *division = FDivisions.Get(classe.NumeroDivisionGEP);
        // A division that cannot be found is passed over, and the remaining classes decide.
        if (!division) continue;
        if (contrat != initial && division->NumeroContrat != contrat) {
            conforme = false;
            contrat = initial;
            break;
        }
        // The first contract other than the initial one becomes the reference for the classes that
        // follow.
        if (contrat == initial) contrat = division->NumeroContrat;
    }
    AContrat = contrat;
    // With no component class, contrat is still the initial one and differs from the group's, so
    // the group does not conform.
    if (conforme) conforme = contrat == contratGroupe;
    if (!conforme && contrat != initial && contratGroupe != initial) {
        const uint32_t code3 = FContrats.NumeroDeCode(u"3"_s);
        // If the group holds contract 5 and its classes agree on 8, it conforms only when 8 is the
        // contract of code "3".
        conforme = code3 != 0 && contrat == code3;
    }
    return conforme;
}

// Tests the contract common to the classes, not the group's own, which may differ and still
// conform.
bool TRequetesContrat::ContratDuGroupeEstCode3(uint32_t AGroupe) const {
    uint32_t contrat = 0;
    if (!ContratDuGroupeConforme(AGroupe, contrat)) return false;
    const uint32_t code3 = FContrats.NumeroDeCode(u"3"_s);
    return code3 != 0 && contrat == code3;
}
