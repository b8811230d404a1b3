// The patches of the report book's mappings and pupils' information, of two upper-secondary
// teachings, and of the meta-subjects' flags and long labels. Every correction is guarded.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "verify/contrats/ServicesPatchs.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/CorrespondanceLivretScolaire.h"
#include "school/enseignements/EnseignementLivretScolaire.h"
#include "school/enseignements/RelationMatiereMatiereGEP.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/Filiere.h"
#include "school/etablissement/OrigineCreationFiliere.h"
#include "school/requetes/RequetesEleve.h"
#include "school/suivi/InfosLivretScolaireEleve.h"

#include "core/socle/ChaineRessource.h"

#include <functional>

using namespace Qt::StringLiterals;

TAV_RESSOURCE(PatchsLivretScolaire, RS_MatieresAP,
              "Correction matières AP avec méta-matière invalide")

namespace {

// The rank the history-geography option of the scientific final year takes among the
// specific teachings.
constexpr int32_t KRangHistoireGeographieTerS = 3;

} // namespace

// The report-book mappings AFaute picks, deleted at once; one guard, failed rows kept.
void TListePatcheursNetBaseDizudo::SupprimerCorrespondancesLivretScolaire(
    const std::function<bool(const TypeCorrespondanceLivretScolaire &)> &AFaute) {
    const TXiCorrespondanceLivretScolaire &correspondances =
        *BaseVuz()->XiCorrespondanceLivretScolaire;
    TCardinalDynArray fautives;
    for (const uint32_t n : correspondances.TousLesNumeros())
        if (const TypeCorrespondanceLivretScolaire *c = correspondances.Get(n); c && AFaute(*c))
            fautives.append(n);
    if (fautives.isEmpty()) return;
    const TPtr<IServiceCorrespondanceLivretScolairePatch> service =
        ServiceOuAbsent<IServiceCorrespondanceLivretScolairePatch>(
            u"IServiceCorrespondanceLivretScolaire"_s);
    if (service) SansEchec([&] { service->SupprimerTableau(fautives, OOT_ContinuerSiErreur); });
}

// A parent service stands for its sub-services, which carry the mappings.
void TListePatcheursNetBaseDizudo::CorrigerCorrespondancesLivretScolaireServices() {
    const TXiService &services = *BaseVuz()->XiService;
    SupprimerCorrespondancesLivretScolaire([&](const TypeCorrespondanceLivretScolaire &AC) {
        return !services.SousServices(AC.NumeroService).IsEmpty();
    });
}

// The report book knows a meta-subject by its national code only.
void TListePatcheursNetBaseDizudo::CorrigerCorrespondancesLivretScolaireMetaMatieres() {
    const TXiMetaMatiere &metas = *BaseVuz()->XiMetaMatiere;
    SupprimerCorrespondancesLivretScolaire([&](const TypeCorrespondanceLivretScolaire &AC) {
        const TypeMetaMatiere *m = metas.Get(AC.NumeroMetaMatiere);
        return !m || m->CodeBCN.isEmpty();
    });
}

// A subject taught in a foreign language is no language subject of its own.
void TListePatcheursNetBaseDizudo::CorrigerCorrespondancesLivretScolaireParService() {
    TBaseViVur &base = *BaseVuz();
    const TXiService &services = *base.XiService;
    SupprimerCorrespondancesLivretScolaire([&](const TypeCorrespondanceLivretScolaire &AC) {
        const TypeService *s = services.Get(AC.NumeroService);
        return s && base.XiMetaMatiere->EstDNL(AC.NumeroMetaMatiere) &&
               !base.XiRelationMatiereMatiereGEP->EstMatiereHorsCodesParticuliers(s->NumeroMatiere);
    });
}

// The history-geography option of the scientific final year is a specific teaching.
void TListePatcheursNetBaseDizudo::CorrigerEnseignementsLivretScolaire() {
    TBaseViVur &base = *BaseVuz();
    const TXiEnseignementLivretScolaire &enseignements = *base.XiEnseignementLivretScolaire;
    if (enseignements.NombreArticles() == 0) return;
    const uint32_t histoire =
        base.XiMetaMatiere->NumeroDeOrigineCreation(OCMM_Pre_HistoireGeographie);
    const uint32_t terminale = base.XiFiliere->NumeroFiliereDOrigine(OCF_Pre_Lycee_TerS);
    if (histoire == 0 || terminale == 0 ||
        !enseignements.GenresDeFiliereEtMetaMatiere(terminale, histoire).Contient(EnsFacultatif))
        return;
    const uint32_t facultatif =
        enseignements.NumeroEnseignement(terminale, histoire, EnsFacultatif);
    const TPtr<IServiceEnseignementLivretScolairePatch> service =
        ServiceOuAbsent<IServiceEnseignementLivretScolairePatch>(
            u"IServiceEnseignementLivretScolaire"_s);
    if (service)
        SansEchec([&] {
            service->DeplacerVersGenreEnseignementEtRangAffichage(facultatif, EnsSpecifique,
                                                                  KRangHistoireGeographieTerS);
        });
}

// Design and applied arts of the technological streams are a specific teaching only: the
// common one's mappings move over, unless the pupil already has the specific one for the
// service, and the common teaching goes.
void TListePatcheursNetBaseDizudo::CorrigerMetaMatieresLivretScolaire() {
    TBaseViVur &base = *BaseVuz();
    const TXiEnseignementLivretScolaire &enseignements = *base.XiEnseignementLivretScolaire;
    if (enseignements.NombreArticles() == 0) return;
    const TXiCorrespondanceLivretScolaire &correspondances = *base.XiCorrespondanceLivretScolaire;
    TPtr<IServiceCorrespondanceLivretScolairePatch> serviceCorrespondances;
    TPtr<IServiceEnseignementLivretScolairePatch> serviceEnseignements;
    bool cherche = false;
    for (const TypeOrigineCreationFiliere origine :
         {OCF_Pre_Lycee_TerST2DA, OCF_Pre_Lycee_1ereSTD2A}) {
        const uint32_t f = base.XiFiliere->NumeroFiliereDOrigine(origine);
        if (f == 0) continue;
        for (const QString &libelle :
             {u"DESIGN ET ARTS APPLIQUÉS"_s, u"DESIGN ET ARTS APPLIQUÉS EN LANGUE VIVANTE 1"_s})
            for (const uint32_t m : base.XiMetaMatiere->MetaMatieresDeLibelle(libelle, false)) {
                const uint32_t commun = enseignements.NumeroEnseignement(f, m, EnsCommun);
                if (commun == 0 || enseignements.NumeroEnseignement(f, m, EnsSpecifique) == 0)
                    continue;
                if (!cherche) {
                    cherche = true;
                    serviceCorrespondances =
                        ServiceOuAbsent<IServiceCorrespondanceLivretScolairePatch>(
                            u"IServiceCorrespondanceLivretScolaire"_s);
                    serviceEnseignements = ServiceOuAbsent<IServiceEnseignementLivretScolairePatch>(
                        u"IServiceEnseignementLivretScolaire"_s);
                }
                if (serviceCorrespondances)
                    for (const uint32_t c :
                         correspondances.CorrespondancesDeGenreEtMetaMatiere(m, EnsCommun)) {
                        const TypeCorrespondanceLivretScolaire &r = correspondances.GetExistant(c);
                        if (correspondances.NumeroCorrespondanceDeCle(
                                m, EnsSpecifique, r.NumeroService, r.NumeroEleve) != 0)
                            continue;
                        SansEchec([&] {
                            serviceCorrespondances->ModifierGenreEnseignement(c, EnsSpecifique);
                        });
                    }
                if (serviceEnseignements)
                    SansEchec([&] { serviceEnseignements->Supprimer(commun); });
            }
    }
}

// A pupil of no class this year has no report book.
void TListePatcheursNetBaseDizudo::SupprimerInfosLivretScolaireElevesSansClasse() {
    TBaseViVur &base = *BaseVuz();
    const TXiInfosLivretScolaireEleve &infos = *base.XiInfosLivretScolaireEleve;
    TCardinalDynArray sansClasse;
    for (const uint32_t n : infos.TousLesNumeros())
        if (const TypeInfosLivretScolaireEleve *i = infos.Get(n);
            i && base.RequetesEleve->ClasseDeEleveSurAnnee(i->NumeroEleve) == 0)
            sansClasse.append(n);
    if (sansClasse.isEmpty()) return;
    const TPtr<IServiceInfosLivretScolaireElevePatch> service =
        ServiceOuAbsent<IServiceInfosLivretScolaireElevePatch>(
            u"IServiceInfosLivretScolaireEleve"_s);
    if (service) SansEchec([&] { service->SupprimerTableau(sansClasse, OOT_ContinuerSiErreur); });
}

// A subject of personalised support belongs to the AP meta-subject, made when missing; when
// it can be neither found nor made, nothing changes.
void TListePatcheursNetBaseDizudo::CorrigerMatieresAPMetaMatiereInvalide() {
    TBaseViVur &base = *BaseVuz();
    const TXiMatiere &matieres = *base.XiMatiere;
    TCardinalDynArray ap;
    for (const uint32_t n : matieres.TousLesNumeros())
        if (const TypeMatiere *m = matieres.Get(n); m && m->AP) ap.append(n);
    if (!ap.isEmpty()) {
        uint32_t meta = 0;
        TPtr<IServiceMetaMatiereLivretScolairePatch> metas;
        if (base.TryGetExtension(metas) && metas)
            SansEchec([&] { metas->ChercherOuCreerAP(meta); });
        else
            // Without the service, the subjects off the stored AP meta-subject count as not
            // corrected.
            meta = base.XiMetaMatiere->NumeroMetaMatiereAP();
        TPtr<IServiceMatiereAPPatch> service;
        bool cherche = false;
        if (meta > 0)
            for (const uint32_t n : ap) {
                const uint32_t lien = matieres.GetExistant(n).NumeroMetaMatiere;
                if (lien > 0 && lien == meta) continue;
                AppelerEnComptant(service, cherche, [&](IServiceMatiereAPPatch &AService) {
                    AService.ModifierAP(n, true);
                });
            }
    }
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsLivretScolaire_RS_MatieresAP));
}

// Both civic-education meta-subjects carry the current long label, whatever they held.
void TListePatcheursNetBaseDizudo::CorrigerLibellesLongsEnseignementMoralEtCivique() {
    const TXiMetaMatiere &metas = *BaseVuz()->XiMetaMatiere;
    const std::pair<TypeOrigineCreationMetaMatiere, QString> libelles[] = {
        {OCMM_Pre_EducationCivique, u"ENSEIGNEMENT MORAL ET CIVIQUE"_s},
        {OCMM_Pre_HistGeoEdCivique, u"HISTOIRE GÉOGRAPHIE - ENSEIGNEMENT MORAL ET CIVIQUE"_s}};
    TPtr<IServiceMetaMatiereLivretScolairePatch> service;
    bool cherche = false;
    for (const auto &paire : libelles) {
        const uint32_t n = metas.NumeroDeOrigineCreation(paire.first);
        if (n == 0) continue;
        if (!cherche) {
            cherche = true;
            service =
                ServiceOuAbsent<IServiceMetaMatiereLivretScolairePatch>(u"IServiceMetaMatiere"_s);
        }
        if (!service) return;
        TypeMetaMatiere r = metas.GetExistant(n);
        r.LibelleLong = paire.second;
        SansEchec([&] { service->Modifier(n, r, true); });
    }
}

void TListePatcheursNetBaseDizudo::RetirerLVEMetaMatiereDNLSections() {
    const uint32_t dnl = BaseVuz()->XiMetaMatiere->NumeroMetaMatiereDNLSections();
    if (dnl == 0) return;
    const TPtr<IServiceMetaMatiereLivretScolairePatch> service =
        ServiceOuAbsent<IServiceMetaMatiereLivretScolairePatch>(u"IServiceMetaMatiere"_s);
    if (service) SansEchec([&] { service->ModifierEstLVE(dnl, false); });
}

void TListePatcheursNetBaseDizudo::MarquerLV3LV4CommeLVE() {
    const TXiMetaMatiere &metas = *BaseVuz()->XiMetaMatiere;
    TCardinalDynArray langues;
    for (const QString &libelle : {u"LV3"_s, u"LV4"_s})
        if (const uint32_t n = metas.NumeroDeLibelle(libelle)) langues.append(n);
    if (langues.isEmpty()) return;
    const TPtr<IServiceMetaMatiereLivretScolairePatch> service =
        ServiceOuAbsent<IServiceMetaMatiereLivretScolairePatch>(u"IServiceMetaMatiere"_s);
    if (service)
        SansEchec([&] { service->ModifierEstLVETableau(langues, true, OOT_ContinuerSiErreur); });
}
