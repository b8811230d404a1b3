/*
 * Runs one step for each session inside a single transaction, gathering results and failures in
 * local lists that a small guard moves to the caller's lists on return and on exception alike. A
 * step that throws is handed to the partial result, which decides whether the loop goes on or the
 * exception leaves with the transaction not validated.
 */
#include "services/substituts/SeancesSubstitut.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/ServiceBase.h"
#include "services/substituts/ServiceSubstitutDirect.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"

#include <exception>

TPtr<IResultat> AppliquerSurSeances(TServiceSubstitutDirect &AService,
                                    const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                    const TEtapeSeance &AEtape, TOptionsSeances AOptions,
                                    TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                                    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                    TypeOptionOperationTableau AOption) {
    TBaseViVur &b = *AService.BaseViVur();
    // The input may be one of the out lists.
    const TypeCardinalDomaineDynArray seances = ACoursEtDomaines;
    ACoursEtDomainesResultat.clear();
    ACoursEtDomainesEnEchec.clear();
    TypeCardinalDomaineDynArray resultat, echecs;
    struct TRendre {
        TypeCardinalDomaineDynArray &Resultat, &Echecs, &SourceResultat, &SourceEchecs;
        ~TRendre() {
            Resultat = std::move(SourceResultat);
            Echecs = std::move(SourceEchecs);
        }
    } rendre{ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, resultat, echecs};
    const auto existe = [&](uint32_t ACours) {
        return !AOptions.SeulementCoursExistants || b.XiCours->Existe(ACours);
    };

    const TPtr<IEditionResultatOperationTableau> partiel =
        CreerResultatModificationTableauPartielle(false);
    partiel->DefinirTable(b.XiCours);
    TGardeTransaction transaction(b, true);
    for (const TypeCardinalDomaine &s : seances) {
        try {
            uint32_t cours = 0;
            // A step can fail without throwing: by returning false it still adds a success to the
            // partial result, but its session joins the failures.
            const bool reussi = AEtape(s, cours);
            partiel->AjouterSucces();
            if (!reussi) echecs.append(s);
            // A step that leaves cours at 0 has its session reported under the number it came
            // with.
            if (AOptions.AvecResultat)
                resultat.append(
                    TypeCardinalDomaine::Create(cours != 0 ? cours : s.Numero, s.Domaine));
        } catch (const std::exception &e) {
            if (!partiel->EnregistrerException(e, s.Numero, AOption)) {
                // The whole run is given up, so sessions that had succeeded become failures too.
                // Those of the course that threw are left out if only existing courses are wanted
                // and it no longer exists.
                echecs.clear();
                for (const TypeCardinalDomaine &t : seances)
                    if (t.Numero != s.Numero || existe(t.Numero)) echecs.append(t);
                if (AOptions.AvecResultat) resultat = echecs;
                throw;
            }
            if (existe(s.Numero)) {
                echecs.append(s);
                if (AOptions.AvecResultat) resultat.append(s);
            }
        }
    }
    const TPtr<IResultat> r = partiel->ResultatFinal(AOption);
    transaction.Valider();
    return r;
}
