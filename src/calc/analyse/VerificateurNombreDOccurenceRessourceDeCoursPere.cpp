/*
 * Compares, for each multi-occurrence room or piece of equipment of a father course, the peak
 * simultaneous use by its children with the relations the father holds, and adds relations where
 * some are lacking. Compter fills FOccurencesRessource; Tester turns that map into messages and
 * Corriger reads it again, so a correction has to follow a test of the same course on the same
 * object. Cycles run from 1 to 62 and are stored at index cycle - 1. The closing function only
 * tests, first for the rooms and then for the equipment, and corrects nothing.
 */
#include "calc/analyse/VerificateurNombreDOccurenceRessourceDeCoursPere.h"

#include "calc/contrats/AccesServices.h"
#include "calc/contrats/ServicesCoursAnnexes.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/traces/NomsAffichage.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Materiel.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <QStringList>

#include <algorithm>
#include <set>
#include <vector>

TAV_RESSOURCE(VerificateurOccurencesPere, RS_Manque,
              "Le cours père %d ne contient pas suffisament d'occurence de la ressource %s")
TAV_RESSOURCE(VerificateurOccurencesPere, RS_Pathologique, "Erreur pathologique. A voir !!")
TAV_RESSOURCE(VerificateurOccurencesPere, RS_Ajout,
              "Ajout des occurences manquantes de la ressource %s au cours père %d.")
TAV_RESSOURCE(VerificateurOccurencesPere, RS_Echec,
              "Echec de la correction du nombre d'occurences de ressource du cours père %d.")
TAV_RESSOURCE(VerificateurOccurencesPere, RS_Imprevue,
              "Erreur imprévue à la correction TVerificateurNombreDOccurenceRessourceDeCoursPere "
              "du cours %d.")

TVerificateurNombreDOccurenceRessourceDeCoursPere::
    TVerificateurNombreDOccurenceRessourceDeCoursPere(TypeGenreRessource AGenre)
    : FGenre(AGenre) {}

// The map stays empty for a course that is not found, not of normal status or not a father, and
// Tester then has nothing to report.
void TVerificateurNombreDOccurenceRessourceDeCoursPere::Compter(uint32_t APere) {
    FOccurencesRessource.clear();
    TBaseViVur &b = *BaseViVur();
    TypeCours *pere = nullptr;
    if (!b.XiCours->TrouverArticle(APere, pere) || pere->StatutCours != EnseignementNormal ||
        pere->Parente != CoursPere)
        return;
    const auto multiple = [&](uint32_t ARessource) {
        return FGenre == TypeGenreRessource::Salle
                   ? b.XiSalle->APlusieursOccurrences(ARessource)
                   : b.XiMateriel->GetNombreDOccurrences(ARessource) > 1;
    };
    const TypeDomaine calcul = DomainesPourCalcul(b).DomaineCalculateur();
    const TypeDomaine domainePere = pere->DomainePotentiel * calcul;
    std::set<uint32_t> ressources;
    for (uint32_t n : b.XiRelationCoursRessource->RelationsDuCoursDeGenre(APere, FGenre)) {
        const uint32_t r = b.XiRelationCoursRessource->GetExistant(n).NumeroRessource;
        // The father may hold one resource through several relations; the set keeps it once. A
        // relation without a resource (number 0) is left out.
        if (r && multiple(r)) ressources.insert(r);
    }
    const TCardinalDynArray fils = b.XiCours->CoursFilsDe(APere);
    for (uint32_t r : ressources) {
        TypeIntegerParCycle tenues{};
        for (uint32_t n :
             b.XiRelationCoursRessource->RelationsDuCoursEtRessource(APere, FGenre, r)) {
            const TypeDomaine d =
                b.XiRelationCoursRessource->GetExistant(n).DomaineRelation * calcul;
            // Each relation of the father is one occurrence on each cycle of its domain: two
            // relations that both contain cycle 3 bring tenues[2] to 2.
            for (uint32_t c = 1; c <= 62; ++c)
                if (d.Contient(c)) ++tenues[c - 1];
        }
        // Per relative place, the uses of week A and of week B.
        std::vector<TypeIntegerParCycle> a, bb;
        for (uint32_t f : fils) {
            const TypeCours &cf = b.XiCours->GetExistant(f);
            TypeDomaine d;
            // The domains are united, so a child counts as one use per cycle even when several of
            // its relations name the resource.
            for (uint32_t n : b.XiRelationCoursRessource->RelationsDuCoursEtRessource(f, FGenre, r))
                d = d + b.XiRelationCoursRessource->GetExistant(n).DomaineRelation;
            d = d * calcul;
            if (d.EstVide()) continue;
            // The end is exclusive: Place 4 with Duree 2 fills places 4 and 5, and fin is 6. A
            // duration of 0 counts as one place. Both vectors grow together because the peak loop
            // reads them under a.size() alone.
            const size_t fin = size_t(cf.Place) + std::max<uint32_t>(cf.Duree, 1);
            if (a.size() < fin) {
                a.resize(fin, TypeIntegerParCycle{});
                bb.resize(fin, TypeIntegerParCycle{});
            }
            for (size_t p = cf.Place; p < fin; ++p)
                for (uint32_t c = 1; c <= 62; ++c) {
                    if (!d.Contient(c)) continue;
                    // A child held in both weeks counts in both tables. One child of week A and
                    // one of week B on the same place give 1 and 1, so a single occurrence serves
                    // them both.
                    if (cf.Periode != TypeGenrePeriode::SemaineB) ++a[p][c - 1];
                    if (cf.Periode != TypeGenrePeriode::SemaineA) ++bb[p][c - 1];
                }
        }
        TypeIntegerParCycle manque{};
        for (uint32_t c = 1; c <= 62; ++c) {
            if (!domainePere.Contient(c)) continue;
            int32_t plus = 0;
            // The peak over the places decides, not the sum: children on places 0-1 and 1-2 of the
            // same week make 2 at place 1, and a father with one relation lacks 1. The result is
            // negative when the father holds more than needed, so readers must test for more than
            // 0.
            for (size_t p = 0; p < a.size(); ++p)
                plus = std::max({plus, a[p][c - 1], bb[p][c - 1]});
            manque[c - 1] = plus - tenues[c - 1];
        }
        FOccurencesRessource[r] = manque;
    }
}

void TVerificateurNombreDOccurenceRessourceDeCoursPere::Tester(TPtr<IErreur> &AErreur,
                                                               uint32_t ANumero,
                                                               TOptionsVerificationArticle &) {
    QStringList lignes;
    try {
        Compter(ANumero);
        for (const auto &[r, manque] : FOccurencesRessource)
            if (std::any_of(manque.begin(), manque.end(), [](int32_t m) { return m > 0; }))
                lignes << Format(
                    ChargerChaineRessourceTraduite(VerificateurOccurencesPere_RS_Manque), ANumero,
                    StrNomRessource(*BaseViVur(), FGenre, r));
    } catch (const Exception &) {
        // When the exception is not thrown on from here, the lines gathered so far are dropped for
        // this single message, since the count is incomplete.
        RelancerSiGrave();
        lignes = {ChargerChaineRessourceTraduite(VerificateurOccurencesPere_RS_Pathologique)};
    }
    if (!lignes.isEmpty()) GenerationErreurStandard(AErreur, lignes.join(u"\r\n"), ANumero);
}

void TVerificateurNombreDOccurenceRessourceDeCoursPere::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    // Coming back for a second correction means that the added relations did not cure the course;
    // giving up here ends the cycle of test and correction.
    if (AOptions.NombreCorrections > 1) {
        AErreur = NouvelleErreur(
            Format(ChargerChaineRessourceTraduite(VerificateurOccurencesPere_RS_Echec), ANumero));
        AOptions.Relancer = false;
        return;
    }
    TBaseViVur &b = *BaseViVur();
    try {
        const TPtr<IServiceCorrectionCoursDirect> service =
            AccesServiceDeBase<IServiceCorrectionCoursDirect>(b);
        const TypeCours pere = b.XiCours->GetExistant(ANumero);
        const TypeDomaine calcul = DomainesPourCalcul(b).DomaineCalculateur();
        const TypeDomaine limite =
            b.RequetesDomaines->DomaineDePeriodesCalendrier(DomainePlein, pere.NumeroCalendrier) *
            b.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(pere.Periode);
        QStringList lignes;
        for (const auto &[r, manque] : FOccurencesRessource) {
            const int32_t m = *std::max_element(manque.begin(), manque.end());
            if (m <= 0) continue;
            const TCardinalDynArray relations =
                b.XiRelationCoursRessource->RelationsDuCoursEtRessource(ANumero, FGenre, r);
            // A new relation is copied from an existing one of the father, so without a model
            // nothing can be added.
            if (relations.isEmpty()) continue;
            const TypeRelationCoursRessource modele =
                b.XiRelationCoursRessource->GetExistant(relations.first());
            // The lack is cut into layers, one relation per layer. With 2 missing on cycle 1 and 1
            // on cycle 2, the first relation covers cycles 1 and 2 and the second covers cycle 1
            // alone.
            for (int32_t i = 1; i <= m; ++i) {
                TypeDomaine d;
                for (uint32_t c = 1; c <= 62; ++c)
                    if (calcul.Contient(c) && manque[c - 1] >= i) d.AjouterCycle(c);
                TypeRelationCoursRessource copie = modele;
                copie.Ident = 0;
                // The addition is kept within the periods of the father's calendar and the weeks
                // of its frequency.
                copie.DomaineRelation = d * limite;
                service->DoCreerRelationCoursRessource_Corr(copie);
            }
            lignes << Format(ChargerChaineRessourceTraduite(VerificateurOccurencesPere_RS_Ajout),
                             StrNomRessource(b, FGenre, r), ANumero);
        }
        AErreur = lignes.isEmpty() ? nullptr : NouvelleErreur(lignes.join(u"\r\n"));
        AOptions.Relancer = true;
    } catch (const Exception &) {
        RelancerSiGrave();
        AErreur = NouvelleErreur(Format(
            ChargerChaineRessourceTraduite(VerificateurOccurencesPere_RS_Imprevue), ANumero));
        AOptions.Relancer = false;
    }
}

bool CousPereManqueOccurrencesRessource(TBaseViVur &ABase, uint32_t ACours) {
    const auto manque = [&](TypeGenreRessource AGenre) {
        const auto v = Creer<TVerificateurNombreDOccurenceRessourceDeCoursPere>(AGenre);
        // Init comes before Tester, which reaches the base through the check itself. Whatever
        // error Tester leaves counts as a lack, the one for a failed count included.
        v->Init(&ABase, ABase.XiCours);
        TPtr<IErreur> erreur;
        const auto options = Creer<TOptionsVerificationArticle>(uint8_t(0));
        v->Tester(erreur, ACours, *options);
        return bool(erreur);
    };
    return manque(TypeGenreRessource::Salle) && manque(TypeGenreRessource::Materiel);
}
