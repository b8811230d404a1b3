/*
 * Manages the constraints between two subjects of a class, along with their removal and the
 * violations attached to them. A kind outside IncompatibilitesOrientees is held as two rows, one
 * for each order of the subjects, and creation, edits and deletion act on both so that they stay
 * alike. Rows of class 0 act as a model: Initialiser writes there before the real classes, and
 * InitialiserDeLaClasse copies them into one class. Methods call one another inside their own
 * transactions, each validated as its last step.
 */
#include "services/matieres/ServiceContrainteMatiereClasse.h"

#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceViolation.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/Matiere.h"
#include "school/professeurs/Violation.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

// The first message serves two refusals in Creer: a number of hours, or a kind of imposed
// succession, given to a constraint that does not take it.
TAV_RESSOURCE(ServiceContrainteMatiereClasse, RS_ValeurIncompatible,
              "Valeur de la contrainte incompatible avec le type de contrainte")
TAV_RESSOURCE(ServiceContrainteMatiereClasse, RS_OrdreHebdoDistinctes,
              "OrdreHebdo ne peut s'appliquer qu'à deux matières distinctes")
TAV_RESSOURCE(ServiceContrainteMatiereClasse, RS_SuccessionImposeeIdentiques,
              "SuccessionImposee s'applique nécessairement à des matières identiques")

namespace {

// The kinds that may carry a MaxHeures other than 0. Creer refuses a value for a kind absent from
// this set, so a new kind with a limit has to be added here.
inline constexpr TypeIncompatibilitesMatiereClasse IncompatibilitesAvecValeur{MaxHDemiJournee,
                                                                              MaxHJournee, EcartDj};

// Being noreturn, it lets the checks in Creer follow one another without else branches.
[[noreturn]] void Refuser(const TChaineRessource &AMessage) {
    throw EArgumentInvalide(ChargerChaineRessourceTraduite(AMessage));
}

} // namespace

// Bindings are grouped by parameter name and table, so methods sharing a name such as
// ANumeroMatiere1 are bound together. The texts have to follow the names used in the interface.
void TServiceContrainteMatiereClasse::DefinirProxies() {
    const auto info = InfoServiceInvocableAuto<IServiceContrainteMatiereClasse>();
    TBaseViVur &base = *BaseViVur();
    LierNumerosArticle(*info, {"InitialiserDeLaClasse", "Creer"}, "ANumeroClasse", base.XiClasse);
    LierNumerosArticle(*info, {"Creer", "Initialiser"}, "ANumeroMatiere1", base.XiMatiere);
    LierNumerosArticle(*info, {"Creer", "Initialiser"}, "ANumeroMatiere2", base.XiMatiere);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", base.XiContrainteMatiereClasse);
    LierNumerosArticle(*info, {"ModifierMaxHeures", "Supprimer"}, "ANumeroContrainteMatiereClasse",
                       base.XiContrainteMatiereClasse);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceContrainteMatiereClasseVerifiee::IID));
}

// Can be run again without adding duplicates, and constraints the class already has keep their own
// values. For class 0 itself the loop adds nothing, as each row read is found to exist.
void TServiceContrainteMatiereClasse::InitialiserDeLaClasse(uint32_t ANumeroClasse) {
    TBaseViVur &base = *BaseViVur();
    if (ANumeroClasse != 0) VerifierArticleModifiable(base.XiClasse, ANumeroClasse);
    TGardeTransaction transaction(base);
    TXiContrainteMatiereClasse &contraintes = *base.XiContrainteMatiereClasse;
    // The rows are written straight to the table rather than through Creer: a model pair has both
    // its rows in this list, so each gets its own copy.
    for (const uint32_t n : contraintes.ListeDeClasse(0)) {
        TypeContrainteMatiereClasse c = contraintes.GetExistant(n);
        if (contraintes.ExisteContrainte(ANumeroClasse, c.NumeroMatiere1, c.NumeroMatiere2,
                                         c.Incompatibilite))
            continue;
        c.NumeroClasse = ANumeroClasse;
        contraintes.Creer(c);
    }
    transaction.Valider();
}

// Runs in a fixed order: give up if asked to, check the arguments, remove contradicting rows, add
// the row, then its mirror. ANumeroCree stays 0 when the row was already there or the method gave
// up, and the mirror's number is not reported.
void TServiceContrainteMatiereClasse::Creer(uint32_t ANumeroClasse, uint32_t ANumeroMatiere1,
                                            uint32_t ANumeroMatiere2,
                                            TypeIncompatibiliteMatiereClasse AIncompatibilite,
                                            uint32_t AMaxHeures,
                                            TypeGenreSuccessionImposee AGenreSuccessionImposee,
                                            bool ASupprimerIncoherence, bool AUniquementSiPossible,
                                            uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TBaseViVur &base = *BaseViVur();
    TXiContrainteMatiereClasse &contraintes = *base.XiContrainteMatiereClasse;
    // With AUniquementSiPossible, a forbidden succession on the pair wins over whatever kind is
    // requested, and the call ends without an error.
    if (AUniquementSiPossible && contraintes.ExisteContrainte(ANumeroClasse, ANumeroMatiere1,
                                                              ANumeroMatiere2, SuccessionInterdite))
        return;
    TGardeTransaction transaction(base);
    // 0 hours is accepted with any kind; 3 hours with OrdreHebdo is refused, since that kind is
    // not in the set. A refusal throws before the transaction is validated.
    if (AMaxHeures != 0 && !IncompatibilitesAvecValeur.Contient(AIncompatibilite))
        Refuser(ServiceContrainteMatiereClasse_RS_ValeurIncompatible);
    if (AGenreSuccessionImposee != gsiAucune && AIncompatibilite != SuccessionImposee)
        Refuser(ServiceContrainteMatiereClasse_RS_ValeurIncompatible);
    if (AIncompatibilite == OrdreHebdo && ANumeroMatiere1 == ANumeroMatiere2)
        Refuser(ServiceContrainteMatiereClasse_RS_OrdreHebdoDistinctes);
    if (AIncompatibilite == SuccessionImposee && ANumeroMatiere1 != ANumeroMatiere2)
        Refuser(ServiceContrainteMatiereClasse_RS_SuccessionImposeeIdentiques);
    // Numbers are collected first and deleted afterwards, so the search sees the table unchanged.
    // The loop relies on the kinds lying between MemeDemiJournee and Rien; one declared outside
    // those bounds would not be examined.
    if (ASupprimerIncoherence) {
        TCardinalDynArray incoherentes;
        uint32_t n = 0;
        for (int g = MemeDemiJournee; g <= Rien; ++g) {
            const auto genre = TypeIncompatibiliteMatiereClasse(g);
            if (IncompatibilitesExclusives(AIncompatibilite, genre) &&
                contraintes.ExisteContrainte(ANumeroClasse, ANumeroMatiere1, ANumeroMatiere2, genre,
                                             n))
                incoherentes.append(n);
        }
        // The loop above looks at the pair in the given order only. Asking for 4 before 9 must
        // also remove an existing 9 before 4, or the class would hold two opposite orders.
        if (AIncompatibilite == OrdreHebdo &&
            contraintes.ExisteContrainte(ANumeroClasse, ANumeroMatiere2, ANumeroMatiere1,
                                         OrdreHebdo, n))
            incoherentes.append(n);
        // A row deleted with its symmetric row is not there any more for its own turn.
        for (const uint32_t i : incoherentes)
            if (contraintes.Existe(i)) Supprimer(i, true);
    }
    // Defaults are loaded before the assignments, so fields not set below still have a defined
    // value.
    TypeContrainteMatiereClasse c;
    contraintes.ValeursParDefautDe(c);
    c.NumeroClasse = ANumeroClasse;
    c.NumeroMatiere1 = ANumeroMatiere1;
    c.NumeroMatiere2 = ANumeroMatiere2;
    c.Incompatibilite = AIncompatibilite;
    c.MaxHeures = AMaxHeures;
    c.GenreSuccessionImposee = AGenreSuccessionImposee;
    // An existing row is left as it is: its MaxHeures and kind of succession are not updated by
    // this call.
    if (!contraintes.ExisteContrainte(ANumeroClasse, ANumeroMatiere1, ANumeroMatiere2,
                                      AIncompatibilite))
        ANumeroCree = contraintes.Creer(c);
    // Recursion stops after one level. For subjects 4 and 9, (4, 9) is written, the inner call
    // writes (9, 4), then finds (4, 9) present and goes no further. A subject paired with itself
    // needs no mirror.
    if (ANumeroMatiere1 != ANumeroMatiere2 &&
        !IncompatibilitesOrientees.Contient(AIncompatibilite) &&
        !contraintes.ExisteContrainte(ANumeroClasse, ANumeroMatiere2, ANumeroMatiere1,
                                      AIncompatibilite)) {
        uint32_t symetrique = 0;
        Creer(ANumeroClasse, ANumeroMatiere2, ANumeroMatiere1, AIncompatibilite, AMaxHeures,
              AGenreSuccessionImposee, ASupprimerIncoherence, AUniquementSiPossible, symetrique);
    }
    transaction.Valider();
}

template <class F>
void TServiceContrainteMatiereClasse::ModifierAvecSymetrique(
    uint32_t ANumeroContrainteMatiereClasse, F AChanger) {
    TBaseViVur &base = *BaseViVur();
    TXiContrainteMatiereClasse &contraintes = *base.XiContrainteMatiereClasse;
    // The copy is taken before the edit, so the symmetric row is looked up from the original
    // values. Applying the same AChanger to both rows keeps the pair alike.
    const TypeContrainteMatiereClasse c = contraintes.GetExistant(ANumeroContrainteMatiereClasse);
    TGardeTransaction transaction(base);
    ModifierArticle(contraintes, ANumeroContrainteMatiereClasse, AChanger);
    uint32_t symetrique = 0;
    if (contraintes.ExisteSymetrique(c, symetrique))
        ModifierArticle(contraintes, symetrique, AChanger);
    transaction.Valider();
}

void TServiceContrainteMatiereClasse::ModifierMaxHeures(uint32_t ANumeroContrainteMatiereClasse,
                                                        uint32_t AMaxHeures) {
    ModifierAvecSymetrique(ANumeroContrainteMatiereClasse,
                           [&](TypeContrainteMatiereClasse &R) { R.MaxHeures = AMaxHeures; });
}

void TServiceContrainteMatiereClasse::ModifierGenreSuccessionImposee(
    uint32_t ANumeroContrainteMatiereClasse, TypeGenreSuccessionImposee AGenreSuccessionImposee) {
    ModifierAvecSymetrique(ANumeroContrainteMatiereClasse, [&](TypeContrainteMatiereClasse &R) {
        R.GenreSuccessionImposee = AGenreSuccessionImposee;
    });
}

// The model row of class 0 is written first, then the classes, all in one transaction, so a
// refusal by Creer leaves none of them changed.
void TServiceContrainteMatiereClasse::Initialiser(
    uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
    TypeIncompatibiliteMatiereClasse AIncompatibilite) {
    TBaseViVur &base = *BaseViVur();
    const uint32_t vide = base.XiMatiere->NumeroMatiereVide();
    // Only a pair made of the empty subject twice is ignored; a pair with one empty subject goes
    // on.
    if (ANumeroMatiere1 == vide && ANumeroMatiere2 == vide) return;
    TGardeTransaction transaction(base);
    uint32_t cree = 0;
    // The model row is added without removing contradicting ones. For the real classes below, the
    // two flags are true: contradicting rows are removed, and a class where the succession is
    // forbidden is left alone.
    Creer(0, ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite, 0, gsiAucune, false, false, cree);
    const uint32_t classeVide = base.XiClasse->NumeroClasseVide();
    for (const uint32_t classe : base.XiClasse->TousLesNumeros())
        if (classe != classeVide)
            Creer(classe, ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite, 0, gsiAucune, true,
                  true, cree);
    transaction.Valider();
}

// Removes the mirror if asked, then the violations that refer to this row, then the row itself, so
// no violation is left naming a deleted constraint.
void TServiceContrainteMatiereClasse::Supprimer(uint32_t ANumeroContrainteMatiereClasse,
                                                bool ASupprimerSymetrique) {
    TBaseViVur &base = *BaseViVur();
    TXiContrainteMatiereClasse &contraintes = *base.XiContrainteMatiereClasse;
    const TypeContrainteMatiereClasse c = contraintes.GetExistant(ANumeroContrainteMatiereClasse);
    TGardeTransaction transaction(base);
    uint32_t symetrique = 0;
    // The inner call gets false; with true, each row of the pair would call for the deletion of
    // the other without end. It also clears the mirror's own violations.
    if (ASupprimerSymetrique && contraintes.ExisteSymetrique(c, symetrique))
        Supprimer(symetrique, false);
    const TCardinalDynArray violations =
        base.XiViolation->ViolationsDeContrainteMatiere(ANumeroContrainteMatiereClasse);
    if (!violations.isEmpty()) {
        const TPtr<IServiceViolation> service = DonnerService<IServiceViolation>(base);
        for (const uint32_t v : violations) service->Supprimer(v);
    }
    contraintes.Supprimer(TCardinalDynArray{ANumeroContrainteMatiereClasse});
    transaction.Valider();
}
