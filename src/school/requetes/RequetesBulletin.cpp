/*
 * Links pupils, classes and report-card models through the class-period rows, in both directions:
 * from a pupil to his model, and from a model back to its classes and then their pupils.
 */
#include "school/requetes/RequetesBulletin.h"

#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/notation/PeriodeNotation.h"
#include "school/requetes/RequetesEleve.h"

#include <span>

uint32_t TRequetesBulletin::BulletinDeEleve(uint32_t AEleve, uint32_t APeriode) const {
    const uint32_t classe = FRequetesEleve.ClasseDeEleveSurAnnee(AEleve);
    // A pupil without a class of the year gets 0, the same answer as a missing model.
    return classe ? FPeriodesClasses.BulletinDe(classe, APeriode) : 0;
}

TypeEnsembleCardinal TRequetesBulletin::ClassesDeBulletinPourPeriode(uint32_t APeriode,
                                                                     uint32_t ABulletin) const {
    TypeEnsembleCardinal r;
    // 0 means no model, so it must not gather the rows that name none.
    if (ABulletin == 0) return r;
    for (const uint32_t n : FPeriodesClasses.RelationsDuBulletin(ABulletin)) {
        const TypeRelationPeriodeNotationClasse &ligne = *FPeriodesClasses.Get(n);
        if (ligne.NumeroPeriodeNotation == APeriode) r.Add(ligne.NumeroClasse);
    }
    return r;
}

TypeEnsembleCardinal TRequetesBulletin::ElevesDeBulletinPourPeriode(uint32_t ABulletin,
                                                                    uint32_t APeriode) const {
    TypeEnsembleCardinal r;
    // The two methods take period and model in opposite orders; both are plain integers, so the
    // compiler cannot catch a swap.
    const TypeEnsembleCardinal classes = ClassesDeBulletinPourPeriode(APeriode, ABulletin);
    if (classes.IsEmpty()) return r;
    const TDateTime debut = FPeriodes.GetDateDebut(APeriode), fin = FPeriodes.GetDateFin(APeriode);
    for (const uint32_t classe : classes) {
        const TCardinalDynArray eleves =
            FRequetesEleve.ElevesDeClasseEntreDates(classe, debut, fin, false);
        r.Add(std::span<const uint32_t>(eleves.constData(), size_t(eleves.size())));
    }
    return r;
}
