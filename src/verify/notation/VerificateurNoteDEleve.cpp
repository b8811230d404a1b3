/*
 * Checks that a marked pupil had a class on the homework's date and belonged to the resource the
 * homework was given to. Tester is called mark by mark, so memberships, homework links and group
 * components are read once and kept until the versions of their indexes change. It also leaves a
 * flag for Corriger, which deletes only marks that are not finite numbers; an ordinary mark is
 * reported and kept. Tester must therefore have just run on the same mark.
 */
#include "verify/notation/VerificateurNoteDEleve.h"

#include "verify/contrats/ServiceNoteDEleveVerifiee.h"
#include "verify/tables/ServiceVerification.h"

#include "queries/cahierdetextes/RequetesVisuDevoir.h"
#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/notation/RequetesVisuCalculMoyenne.h"
#include "queries/ressources/RequetesVisuRessource.h"

#include "school/base/BaseViVur.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/Service.h"
#include "school/notation/Devoir.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/RelationDevoirService.h"

#include "data/tables/index/IndexComparaison.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <cmath>

TAV_RESSOURCE(
    VerificateurNoteDEleve, RS_SansClasse,
    "Vérification > L'élève %s a une note (%s) mais pas de classe à la date du devoir %s ")
TAV_RESSOURCE(VerificateurNoteDEleve, RS_HorsRessource,
              "L'élève %s a une note mais n'est pas présent dans la ressource \"%s\" à la date du "
              "devoir")

namespace {

const QString KServiceNote = QStringLiteral("IServiceNoteDEleveVerifiee");

// The indexes of a table: a cache of what was read through them is good while their versions
// hold.
void AjouterIndex(const TCustomXi &ATable, std::vector<const TIndexComparaison_ *> &AIndex) {
    // A table can have other objects hooked to it; only those that are comparison indexes have a
    // version to follow. The pointers are not owned, so the indexes must outlive the list.
    for (const TAccrocheXi *a : ATable.Accroches())
        if (const auto *index = dynamic_cast<const TIndexComparaison_ *>(a))
            AIndex.push_back(index);
}

// The query object may be absent: the name is then empty and the error is still reported.
QString NomEleve(const TBaseViVur &ABase, uint32_t AEleve) {
    return ABase.RequetesVisuEleve ? ABase.RequetesVisuEleve->StrNom(AEleve, MNP_Nom_Prenom)
                                   : QString();
}

} // namespace

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurNoteDEleve, TAV_SUPPR("NumeroEleve"),
                                       TAV_SUPPR("NumeroDevoir"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurNoteDEleve)

void TVerificateurNoteDEleve::AjouterVerificateurs() {
    TVerificateurNoteDEleve_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurCoherenceDateDeNoteDEleve>());
}

// Gives the pupil's class and division part periods, read on the first request. A change of
// version empties the map for all pupils, so the returned reference must not be kept beyond the
// current check.
const std::vector<TVerificateurCoherenceDateDeNoteDEleve::TAppartenance> &
TVerificateurCoherenceDateDeNoteDEleve::Appartenances(uint32_t AEleve) {
    const TXiRelationRessourceEleve &relations = *BaseViVur()->XiRelationRessourceEleve;
    if (const uint64_t version = relations.VersionRelationsParEleveGenreFin();
        version != FVersion) {
        FAppartenances.clear();
        FVersion = version;
    }
    // The entry is created even for a pupil without any relation, so that his empty list is not
    // read again for his next mark.
    const auto [it, nouveau] = FAppartenances.try_emplace(AEleve);
    // Groups are not loaded: belonging to a group is worked out from its components in
    // EstDansRessource.
    if (nouveau)
        for (const TypeGenreRessource genre :
             {TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision})
            for (const uint32_t n : relations.RelationsDEleveDeGenre(genre, AEleve)) {
                const TypeRelationRessourceEleve &r = relations.GetExistant(n);
                it->second.push_back({genre, r.NumeroRessource, r.DateDebut, r.DateFin});
            }
    return it->second;
}

// Gives 0 when no class covers the date and KPlusieursClasses when two different ones do. Both
// ends of a period count: with class 4 from day 10 to 20 and class 5 from day 20, day 19 gives 4
// and day 20 gives KPlusieursClasses. Two periods in the same class still give that class.
uint32_t TVerificateurCoherenceDateDeNoteDEleve::ClasseALaDate(uint32_t AEleve, TDateTime ADate) {
    uint32_t classe = 0;
    for (const TAppartenance &a : Appartenances(AEleve))
        if (a.Genre == TypeGenreRessource::Classe && !(a.Debut > ADate) && !(a.Fin < ADate)) {
            if (classe != 0 && classe != a.Ressource) return KPlusieursClasses;
            classe = a.Ressource;
        }
    return classe;
}

// Must run before ServicesDuDevoir and Composantes, which read their maps without looking at any
// version. The first two tables feed the homework links, the third the group components, and a
// change in one of them empties both maps.
void TVerificateurCoherenceDateDeNoteDEleve::ValiderCachesDevoirs() {
    // The indexes are collected at the first call and kept for the life of the check.
    if (FIndexDevoirs.empty()) {
        const TBaseViVur &base = *BaseViVur();
        AjouterIndex(*base.XiRelationDevoirService, FIndexDevoirs);
        AjouterIndex(*base.XiService, FIndexDevoirs);
        AjouterIndex(*base.XiRelationGroupeComposante, FIndexDevoirs);
    }
    // Each version only grows: the sum changes with any of them.
    uint64_t version = 0;
    for (const TIndexComparaison_ *index : FIndexDevoirs) version += index->Version();
    if (version == FVersionDevoirs) return;
    FServicesDesDevoirs.clear();
    FComposantes.clear();
    FVersionDevoirs = version;
}

const std::vector<TVerificateurCoherenceDateDeNoteDEleve::TServiceDuDevoir> &
TVerificateurCoherenceDateDeNoteDEleve::ServicesDuDevoir(uint32_t ADevoir) {
    // Also remembers a homework without links, as an empty list.
    const auto [it, nouveau] = FServicesDesDevoirs.try_emplace(ADevoir);
    if (nouveau) {
        const TBaseViVur &base = *BaseViVur();
        for (const uint32_t lien : base.XiRelationDevoirService->RelationsDuDevoir(ADevoir)) {
            const uint32_t s = base.XiRelationDevoirService->GetExistant(lien).NumeroService;
            TServiceDuDevoir d{base.XiService->NumeroClasse(s), TypeGenreRessource::Classe, 0};
            // The call fills the kind and the number of the resource. When it finds none, the kind
            // is put back to the class in case it was changed.
            if (!base.XiService->RessourceDuService(s, d.Genre, d.Ressource))
                d.Genre = TypeGenreRessource::Classe;
            it->second.push_back(d);
        }
    }
    return it->second;
}

const std::vector<TypeGenreRessourceEtNumero> &
TVerificateurCoherenceDateDeNoteDEleve::Composantes(uint32_t AGroupe) {
    const auto [it, nouveau] = FComposantes.try_emplace(AGroupe);
    if (nouveau)
        for (const TypeGenreRessourceEtNumero &c :
             BaseViVur()->XiRelationGroupeComposante->ListeComposantesDuGroupe(AGroupe))
            it->second.push_back(c);
    return it->second;
}

// A class or a part is looked up directly in the pupil's periods. A group is entered through its
// components: for a group made of class 4 and part 12, being in either one at the date is enough.
// A group without components holds nobody.
bool TVerificateurCoherenceDateDeNoteDEleve::EstDansRessource(uint32_t AEleve,
                                                              TypeGenreRessource AGenre,
                                                              uint32_t ARessource,
                                                              TDateTime ADate) {
    const auto dans = [&](TypeGenreRessource AGenreMembre, uint32_t AMembre) {
        return std::ranges::any_of(Appartenances(AEleve), [&](const TAppartenance &a) {
            // Kind and number are compared together, since the number alone does not tell a class
            // from a part.
            return a.Genre == AGenreMembre && a.Ressource == AMembre && !(a.Debut > ADate) &&
                   !(a.Fin < ADate);
        });
    };
    if (AGenre != TypeGenreRessource::Groupe) return dans(AGenre, ARessource);
    // A group among the components is not followed, as the membership queries do.
    for (const TypeGenreRessourceEtNumero &c : Composantes(ARessource))
        if (c.Genre != TypeGenreRessource::Groupe && dans(c.Genre, c.Numero)) return true;
    return false;
}

void TVerificateurCoherenceDateDeNoteDEleve::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Cleared before the early returns, so Corriger cannot delete a mark because of what was found
    // on the one before.
    FNoteSpecialeEnErreur = false;
    const TBaseViVur &base = *BaseViVur();
    const TypeNoteDEleve *note = base.XiNoteDEleve->Get(ANumero);
    if (!note) return;
    const TypeDevoir *devoir = base.XrEverer->Get(note->NumeroDevoir);
    if (!devoir) return;
    const TDateTime date = devoir->DateDevoir;
    const uint32_t eleve = note->NumeroEleve;
    QString texte;
    // Done once for each mark, before the first use of the homework links and group components
    // below.
    ValiderCachesDevoirs();
    // This test uses the whole day, while the resource test keeps the time. For a homework at
    // 100.4 and a class ending at 100.0, the pupil has a class here; below he has none, so no
    // resource is looked for and nothing is reported.
    if (ClasseALaDate(eleve, std::floor(date)) == 0) {
        const QString strNote =
            base.RequetesVisuCalculMoyenne
                ? base.RequetesVisuCalculMoyenne->StrNote(note->Note, false, false)
                : QString();
        const QString strDevoir = base.RequetesVisuDevoir
                                      ? base.RequetesVisuDevoir->StrDateDevoir(note->NumeroDevoir)
                                      : QString();
        texte = Format(TexteVerificateur(VerificateurNoteDEleve_RS_SansClasse),
                       NomEleve(base, eleve), strNote, strDevoir);
    } else {
        // The resource the pupil is marked through: the homework's link to a service of his
        // only class at the date, that service's group, else its class.
        TypeGenreRessource genre = TypeGenreRessource::Classe;
        uint32_t ressource = 0;
        // With several classes at the date the right link cannot be told, so the resource is left
        // at 0 and not checked. Otherwise the first link whose service belongs to the class
        // decides, even if a later one would also match.
        if (const uint32_t classe = ClasseALaDate(eleve, date);
            classe != 0 && classe != KPlusieursClasses)
            for (const TServiceDuDevoir &d : ServicesDuDevoir(note->NumeroDevoir))
                if (d.Classe == classe) {
                    genre = d.Genre;
                    ressource = d.Ressource;
                    break;
                }
        // A resource of 0 means that no link was usable, which is not reported as an error.
        if (ressource != 0 && !EstDansRessource(eleve, genre, ressource, date)) {
            const QString nom = base.RequetesVisuRessource
                                    ? base.RequetesVisuRessource->StrNomRessourceFormatStandard(
                                          genre, ressource, false, MNP_Nom_Prenom, Partie_ClasseNom)
                                    : QString();
            texte = Format(TexteVerificateur(VerificateurNoteDEleve_RS_HorsRessource),
                           NomEleve(base, eleve), nom);
        }
    }
    if (texte.isEmpty()) return;
    GenerationErreurStandard(AErreur, texte, ANumero);
    // Set only once an error has been reported, so a special mark that passes both tests is never
    // deleted.
    FNoteSpecialeEnErreur = !std::isfinite(note->Note);
}

void TVerificateurCoherenceDateDeNoteDEleve::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                      TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    // An ordinary mark is left in place: the correction ends here without a message of its own.
    if (!FNoteSpecialeEnErreur) return;
    const TPtr<IServiceNoteDEleveVerifiee> service =
        ServiceDeCorrection<IServiceNoteDEleveVerifiee>(*BaseViVur(), KServiceNote, AErreur);
    // Without the service the mark stays, and AErreur keeps what ServiceDeCorrection put in it.
    if (service) service->Supprimer(ANumero, false, true);
}
