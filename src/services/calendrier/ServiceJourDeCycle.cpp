/*
 * Maintains the days of the cycle and passes their changes on to the half-board days of classes,
 * teachers and staff. A day has two keys: its article number, which stays the same, and its
 * position, which moves when a day is inserted or deleted before it. Entry points that take a
 * position turn it into a number through JourDePosition. Creation and deletion shift the later
 * days to make room or close the gap, and the half-board update has to run while the day concerned
 * is counted in the table. Many methods open a transaction inside that of their caller.
 */
#include "services/calendrier/ServiceJourDeCycle.h"

#include "services/contrats/ServiceClasse.h"
#include "services/contrats/ServiceDemiPensionPersonnel.h"
#include "services/contrats/ServiceDemiPensionProfesseur.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/parametres/ParametresGrille.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/ParametresSelonPays.h"

#include "data/base/ServicesBase.h"
#include "data/tables/coeur/ResultatsBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/InvocateurMultiple.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <algorithm>
#include <optional>

void TServiceJourDeCycle::DefinirProxies() {
    TXiClientServeur_ *jours = BaseViVur()->XiJourDeCycle;
    const auto info = InfoServiceInvocableAuto<IServiceJourDeCycle>();
    // Binds a parameter to the cycle days table, so that its value is handled as an article
    // number. Methods and parameters are found by text, so these names must follow the interface.
    const auto lier = [&](const char *AMethode, const char *AParametre) {
        info->GetMethodeDeNom(QString::fromLatin1(AMethode))
            ->AffecterSerialisateurParametre(QString::fromLatin1(AParametre),
                                             ::Creer<TSerialisateurNumeroArticle>(jours));
    };
    lier("Creer", "ANumeroCree");
    lier("ModifierIndice", "ANumeroJourDeCycle");
    lier("Supprimer", "ANumeroJourDeCycle");
    // The path goes down to the elements, each of which is a day number.
    lier("SupprimerTableau", "ATableauJoursDeCycle.Elements");
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

// Turns a position into an article number. The table answers 0 when no day has that position, and
// this becomes an exception, so callers never handle a 0.
uint32_t TServiceJourDeCycle::JourDePosition(int32_t AJourCycle) const {
    const uint32_t n = BaseViVur()->XiJourDeCycle->NumeroDIndice(AJourCycle);
    if (n == 0) throw EResultat(CreerResultat<TResultatBaseModificationImpossible>());
    return n;
}

// Opens no transaction; each caller in this file opens one around it.
template <class F> void TServiceJourDeCycle::ModifierJour(int32_t AJourCycle, F AChanger) {
    ModifierArticle(*BaseViVur()->XiJourDeCycle, JourDePosition(AJourCycle), AChanger);
}

void TServiceJourDeCycle::NotifierGrille() {
    IBaseTrans *stockage = BaseXi()->Stockage();
    // Without storage or an invoker manager there is nobody to tell, and the method returns
    // silently.
    if (!stockage || !stockage->GetGestionnaireInvocateurs()) return;
    const auto invocateur =
        GetInvocateur<INotifieurCSGrille>(*stockage->GetGestionnaireInvocateurs());
    if (const auto notifieur = InterfaceInvocateur<INotifieurCSGrille>(invocateur.get()))
        notifieur->ApresChangementDefinitionGrille();
}

template <class F>
void TServiceJourDeCycle::AjouterOuRetirerDemiPension(std::span<const int32_t> AJours, bool AAjout,
                                                      F AGarder) {
    TBaseViVur &b = *BaseViVur();
    // A resource service indexes its days by position: a position beyond the cycle would
    // reach past them.
    const int32_t nombre = b.XiJourDeCycle->NombreArticles();
    // The number of rows is the limit, which sets the order for callers. In a cycle of five days,
    // position 4 passes while the day exists but would be dropped once it is deleted, and a new
    // position 5 passes only after its row is created.
    TIntegerDynArray jours;
    for (const int32_t j : AJours)
        if (j >= 0 && j < nombre) jours.append(j);
    if (jours.isEmpty()) return;
    // Gives the numbers of one table in ascending order, without AExclu, the placeholder row of
    // classes and teachers, and without those AGarder turns down. The predicate also receives the
    // kind, since a class and a teacher may have the same number.
    const auto numeros = [&](TXiClientServeur_ &ATable, uint32_t AExclu,
                             TypeGenreRessource AGenre) {
        TCardinalDynArray r;
        TCardinalDynArray tous = ATable.TousLesNumeros();
        std::sort(tous.begin(), tous.end());
        for (const uint32_t n : tous)
            if (n != AExclu && AGarder(AGenre, n)) r.append(n);
        return r;
    };
    // A view over jours, which must not change while the calls below use it.
    const std::span<const int32_t> j(jours.data(), size_t(jours.size()));
    const TCardinalDynArray classes =
        numeros(*b.XiClasse, b.XiClasse->NumeroClasseVide(), TypeGenreRessource::Classe);
    if (!classes.isEmpty())
        DonnerService<IServiceClasse>(*BaseXi())
            ->AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(classes, jours, AAjout,
                                                                        OOT_ContinuerSiErreur);
    const TCardinalDynArray profs = numeros(*b.XiProfesseur, b.XiProfesseur->NumeroProfesseurVide(),
                                            TypeGenreRessource::Professeur);
    if (!profs.isEmpty())
        DonnerService<IServiceDemiPensionProfesseur>(*BaseXi())
            ->AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(profs, j, AAjout,
                                                                        OOT_ContinuerSiErreur);
    const TCardinalDynArray personnels = numeros(*b.XiPersonnel, 0, TypeGenreRessource::Personnel);
    if (!personnels.isEmpty())
        DonnerService<IServiceDemiPensionPersonnel>(*BaseXi())
            ->AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(personnels, j, AAjout,
                                                                        OOT_ContinuerSiErreur);
}

void TServiceJourDeCycle::Creer(int32_t AIndice, bool AConcerneParDemiPension,
                                const TypeSetDemiJournee &ADemiJourneesLibres,
                                bool AIgnorePourJoursLibres, uint32_t &ANumeroCree) {
    TXiJourDeCycle &jours = *BaseViVur()->XiJourDeCycle;
    TGardeTransaction transaction(*BaseXi());
    // The days by position, the last first.
    QList<std::pair<int32_t, uint32_t>> parPosition;
    for (const uint32_t n : jours.TousLesNumeros())
        parPosition.append({jours.GetExistant(n).Indice, n});
    // Starting from the last day keeps each target position free. Inserting at 2 among positions 0
    // to 4 moves 4 to 5, 3 to 4 and 2 to 3, then the new day takes 2. In the other order, 2 moved
    // to 3 would meet the day still there.
    std::sort(parPosition.begin(), parPosition.end(), std::greater<>());
    if (!parPosition.isEmpty() && parPosition.first().first >= AIndice)
        for (const auto &[indice, n] : parPosition) {
            // The list is in descending order, so the remaining days are all before the insertion
            // point and keep their position.
            if (indice < AIndice) break;
            ModifierIndice(n, indice + 1);
        }
    TypeJourDeCycle j = jours.Defaut();
    j.Indice = AIndice;
    j.ConcerneParDemiPension = AConcerneParDemiPension;
    j.DemiJourneesLibres = ADemiJourneesLibres;
    j.IgnorePourJoursLibres = AIgnorePourJoursLibres;
    j.NomAffiche.clear();
    ANumeroCree = jours.Creer(j);
    // Has to come after the creation: AjouterOuRetirerDemiPension drops a position that is not
    // below the number of days.
    const int32_t position[] = {AIndice};
    AjouterOuRetirerDemiPension(position, true, [](TypeGenreRessource, uint32_t) { return true; });
    transaction.Valider();
}

// Does not check that the position is free. Creer and Supprimer make sure of it by the order in
// which they move the days.
void TServiceJourDeCycle::ModifierIndice(uint32_t ANumeroJourDeCycle, int32_t AIndice) {
    TGardeTransaction transaction(*BaseXi());
    ModifierArticle(*BaseViVur()->XiJourDeCycle, ANumeroJourDeCycle,
                    [&](TypeJourDeCycle &J) { J.Indice = AIndice; });
    transaction.Valider();
}

// Changes the day alone; the resources keep their half-board days. The next method changes both.
void TServiceJourDeCycle::ModifierJourConcerneDemiPension(int32_t AJourCycle, bool AConcerne) {
    TGardeTransaction transaction(*BaseXi());
    ModifierJour(AJourCycle, [&](TypeJourDeCycle &J) { J.ConcerneParDemiPension = AConcerne; });
    transaction.Valider();
}

void TServiceJourDeCycle::ModifierJourConcerneDemiPensionEtMettreAJourRessources(int32_t AJourCycle,
                                                                                 bool AConcerne) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction transaction(*BaseXi());
    // Read before the day changes, since it serves twice: to see whether there is anything to do,
    // and as the former set against which the resources are compared.
    const TypeEnsembleInteger S = b.XiJourDeCycle->IndicesDemiPension();
    if (S.Contains(AJourCycle) == AConcerne) return;
    ModifierJourConcerneDemiPension(AJourCycle, AConcerne);
    const int32_t position[] = {AJourCycle};
    if (AConcerne) {
        // Only the resources whose days are the school's former ones follow it.
        const TXiRelationRessourceJourDemiPension &relations =
            *b.XiRelationRessourceJourDemiPension;
        // If the school's days were 0, 1 and 3 and day 4 is added, a resource with exactly 0, 1
        // and 3 receives it, while one with 0 and 1 has days of its own and is left alone. Removal
        // makes no such distinction.
        AjouterOuRetirerDemiPension(position, true, [&](TypeGenreRessource AGenre, uint32_t N) {
            TypeEnsembleInteger jours;
            for (const uint32_t r : relations.RelationsDeRessource(N, AGenre))
                jours.Add(relations.IndiceJourDeRelation(r));
            return jours == S;
        });
    } else {
        AjouterOuRetirerDemiPension(position, false,
                                    [](TypeGenreRessource, uint32_t) { return true; });
    }
    transaction.Valider();
}

void TServiceJourDeCycle::ModifierDemiJourneeLibre(TypeDemiJournee ADemiJournee, int32_t AJourCycle,
                                                   bool ALibre) {
    TGardeTransaction transaction(*BaseXi());
    bool change = false;
    ModifierJour(AJourCycle, [&](TypeJourDeCycle &J) {
        // Compared before the set is modified; afterwards the two sides would always agree and the
        // grid would never be notified.
        change = J.DemiJourneesLibres.Contient(ADemiJournee) != ALibre;
        if (ALibre)
            J.DemiJourneesLibres.Inclure(ADemiJournee);
        else
            J.DemiJourneesLibres.Exclure(ADemiJournee);
    });
    transaction.Valider();
    // Sent after this method's transaction is validated, and only for a real change.
    if (change) NotifierGrille();
}

void TServiceJourDeCycle::ModifierJourneeCompleteLibre(int32_t AJourCycle, bool ALibre) {
    TGardeTransaction transaction(*BaseXi());
    const TXiJourDeCycle &jours = *BaseViVur()->XiJourDeCycle;
    // Called only for its exception: without it, a position that does not exist could pass
    // unnoticed when neither half-day differs from ALibre.
    JourDePosition(AJourCycle);
    for (const TypeDemiJournee d : {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi})
        if (jours.EstDemiJourneeLibre(d, AJourCycle) != ALibre)
            ModifierDemiJourneeLibre(d, AJourCycle, ALibre);
    transaction.Valider();
}

void TServiceJourDeCycle::ModifierJourAIgnorerPourJourLibre(int32_t AJourCycle, bool AIgnorer) {
    TGardeTransaction transaction(*BaseXi());
    ModifierJour(AJourCycle, [&](TypeJourDeCycle &J) { J.IgnorePourJoursLibres = AIgnorer; });
    transaction.Valider();
}

// The list replaces the former choice: days in it are ignored, the others no longer are, and an
// empty list clears the flag on every day. As the loop runs over the existing days, a position in
// the list that matches none has no effect.
void TServiceJourDeCycle::ModifierJourneesAIgnorerPourJourLibre(std::span<const int32_t> AJours) {
    const TXiJourDeCycle &jours = *BaseViVur()->XiJourDeCycle;
    TGardeTransaction transaction(*BaseXi());
    TCardinalDynArray numeros = jours.TousLesNumeros();
    std::sort(numeros.begin(), numeros.end());
    for (const uint32_t n : numeros) {
        const int32_t indice = jours.GetExistant(n).Indice;
        ModifierJourAIgnorerPourJourLibre(indice, std::find(AJours.begin(), AJours.end(), indice) !=
                                                      AJours.end());
    }
    transaction.Valider();
}

void TServiceJourDeCycle::ModifierNomAffiche(int32_t AJourCycle, const QString &ANomAffiche) {
    TGardeTransaction transaction(*BaseXi());
    ModifierJour(AJourCycle, [&](TypeJourDeCycle &J) { J.NomAffiche = ANomAffiche; });
    transaction.Valider();
}

void TServiceJourDeCycle::Supprimer(uint32_t ANumeroJourDeCycle) {
    TXiJourDeCycle &jours = *BaseViVur()->XiJourDeCycle;
    VerifierArticleSupprimable(&jours, ANumeroJourDeCycle);
    // Kept now because the row, and its position with it, is gone when the following days are
    // moved.
    const int32_t i = jours.GetExistant(ANumeroJourDeCycle).Indice;
    const int32_t position[] = {i};
    // Before the deletion, so that the position still passes the filter on the number of days,
    // even for the last day.
    AjouterOuRetirerDemiPension(position, false, [](TypeGenreRessource, uint32_t) { return true; });
    jours.Supprimer({ANumeroJourDeCycle});
    // Closes the gap in ascending order, each day moving into the position just freed. After
    // deleting 2 among 0 to 4, 3 becomes 2 and 4 becomes 3; position 5 has no day and ends the
    // loop.
    for (int32_t p = i + 1;; ++p) {
        const uint32_t n = jours.NumeroDIndice(p);
        if (n == 0) break;
        ModifierIndice(n, p - 1);
    }
}

// The table holds article numbers, not positions, so the shifts made by one deletion do not change
// which days the next ones designate.
TPtr<IResultat>
TServiceJourDeCycle::SupprimerTableau(std::span<const uint32_t> ATableauJoursDeCycle,
                                      TypeOptionOperationTableau AOption) {
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(*BaseXi());
    const TPtr<IResultat> r = ParcourirTableau(
        [this](uint32_t ANumero) { Supprimer(ANumero); }, ATableauJoursDeCycle, AOption,
        CreerResultatSuppressionTableauPartielle(false), BaseViVur()->XiJourDeCycle);
    if (transaction) transaction->Valider();
    return r;
}

void TServiceJourDeCycle::InitialiserParDefaut() {
    TBaseViVur &b = *BaseViVur();
    TParametresGrille &grille = *b.ParametresGrille;
    const int32_t joursParCycle = int32_t(grille.GetJoursOuvresParCycle());
    // One set of free half-days per day of the cycle, all empty at first; a negative count gives
    // an empty list.
    QList<TypeSetDemiJournee> libres(std::max(joursParCycle, 0));
    // The default free half-days are given by weekday, so they are used only when the cycle is
    // weekly or has as many days as the week has open ones. Otherwise no half-day is free.
    if (grille.GetGrillesTavEnCycle() == TMG_CycleHebdomadaire ||
        uint32_t(joursParCycle) == grille.GetNombreJoursOuvresParSemaine()) {
        const TypeDemiJoursLibres &defaut = b.ParametresSelonPays.JoursLibresDef;
        const int32_t premier = int32_t(grille.GetPremierJourSemaine());
        // Counts open days only, giving the position in the cycle: if days 0, 1 and 3 are open,
        // day 3 fills entry 2.
        int32_t k = 0;
        for (int32_t d = 0; d <= 6; ++d) {
            if (!grille.GetJoursOuvres(d)) continue;
            // The formula converts the weekday index of the defaults into the grid's index. With
            // premier at 1, w = 6 gives 14 % 7 = 0 and w = 0 gives 8 % 7 = 1. The added 9 keeps
            // the dividend from going negative for small values of premier. The test on k covers a
            // week with more open days than the cycle.
            for (const TypeDemiJournee h : {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi})
                for (int32_t w = 0; w <= 6; ++w)
                    if (defaut.EstLibre(h, w) && (w - premier + 9) % 7 == d && k < libres.size())
                        libres[k].Inclure(h);
            ++k;
        }
    }
    TGardeTransaction transaction(*BaseXi());
    // Days already in the table are not removed: each creation pushes them one position further,
    // so they end up after the new ones.
    for (int32_t i = 0; i < joursParCycle; ++i) {
        uint32_t cree = 0;
        Creer(i, true, libres.value(i), false, cree);
    }
    transaction.Valider();
}
