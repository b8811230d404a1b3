#include "services/cours/CoursLiesParGroupes.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"

#include "core/conteneurs/EnsembleCardinal.h"

#include <QMap>

bool CoursSeChevauchent(TBaseViVur &ABase, uint32_t ACours1, uint32_t ACours2) {
    TXiCours &t = *ABase.XiCours;
    if (!t.Existe(ACours1) || !t.Existe(ACours2)) return false;
    const TypeCours a = t.GetExistant(ACours1), b = t.GetExistant(ACours2);
    const auto place = [](TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; };
    const auto rencontre = [](uint32_t APlace1, uint32_t ADuree1, uint32_t APlace2,
                              uint32_t ADuree2) {
        return APlace1 < APlace2 + ADuree2 && APlace2 < APlace1 + ADuree1;
    };
    const TypeEtatCours ea = t.GetEtat(ACours1), eb = t.GetEtat(ACours2);
    if (place(ea) && place(eb)) {
        const TypePlaceEtDuree pa = t.GetPlaceEtDuree(ACours1), pb = t.GetPlaceEtDuree(ACours2);
        return rencontre(pa.Place, pa.Duree, pb.Place, pb.Duree) &&
               !(pa.Domaine * pb.Domaine).EstVide();
    }
    return !place(ea) && !place(eb) && a.Parente == CoursFils && b.Parente == CoursFils &&
           a.NumeroCoursPere == b.NumeroCoursPere && rencontre(a.Place, a.Duree, b.Place, b.Duree);
}

TCardinalDynArray CoursLiesParGroupes(TBaseViVur &ABase, uint32_t ACours,
                                      std::span<const uint32_t> AGroupes) {
    TCardinalDynArray reponse;
    if (!ABase.XiCours->Existe(ACours) || AGroupes.empty()) return reponse;
    const TypeDomaine semaines = ABase.XiCours->GetDomaineCours(ACours);
    QMap<uint32_t, TypeEnsembleCardinal> parGroupe;
    for (size_t k = 0; k < AGroupes.size(); ++k) {
        TypeEnsembleCardinal cours(
            std::span<const uint32_t>(ABase.XiRelationCoursRessource->CoursDeRessource(
                TypeGenreRessource::Groupe, AGroupes[k], TypeEnsembleStatut{EnseignementNormal},
                semaines, {}, false)));
        if (k == 0) cours.Remove(ACours);
        if (cours.Count() > 0) parGroupe.insert(AGroupes[k], cours);
    }
    TypeEnsembleCardinal atteints;
    TCardinalDynArray frontiere = {ACours};
    while (!frontiere.isEmpty()) {
        TCardinalDynArray nouveaux;
        for (uint32_t x : frontiere)
            for (const TypeEnsembleCardinal &cours : parGroupe)
                for (uint32_t y : cours)
                    if (!atteints.Contains(y) && !nouveaux.contains(y) &&
                        CoursSeChevauchent(ABase, x, y))
                        nouveaux.append(y);
        for (uint32_t y : nouveaux) atteints.Add(y);
        frontiere = nouveaux;
    }
    for (uint32_t c : atteints) reponse.append(c);
    return reponse;
}
