/*
 * Carries out the row changes that go with a change of level: three of the classes write link rows
 * straight to their table, and the fourth mixes real work on pupils' orientations with operations
 * it refuses. Each class declares a local proxy for its interfaces in DefinirProxies. Refusals go
 * through NonImplemente, which throws with the operation and a row number. Modifier for an
 * orientation holds the main logic: in one transaction it stores the opinion and its comments,
 * refuses a new orientation, speciality or option, then follows one of three paths, for the
 * establishment, the zone, or the remaining fields with a possible promotion.
 */
#include "services/classes/ServicesSuiteNiveauMinimaux.h"

#include "services/socle/ProxyServiceLocal.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/etablissement/Etablissement.h"
#include "school/notation/RelationEleveService.h"
#include "school/notation/RelationNiveauMetaMatiere.h"
#include "school/requetes/RequetesOrientation.h"

#include "core/socle/ChaineRessource.h"

// %1 receives the operation and %2 the row number, in the order of the arg calls in NonImplemente.
TAV_RESSOURCE(ServicesSuiteNiveauMinimaux, RS_NonImplemente, "non implémenté : %1 sur la ligne %2")

namespace {

bool EstFavorable(TypeAvisOrientation AAvis) {
    return AAvis == AVO_Favorable || AAvis == AVO_TresFavorable;
}

// The row's number as a list of one, empty when 0.
std::span<const uint32_t> SiDonne(const uint32_t &ANumero) {
    // The span points at the caller's variable and copies nothing, so ANumero must outlive its
    // use: pass a field or a local, not a value that dies before the list is read. For example 7
    // gives the list {7}, and 0 gives a list of length 0 rather than one holding 0.
    return {&ANumero, ANumero != 0 ? 1u : 0u};
}

// No establishment, or one that teaches the wish's orientation, speciality and option.
bool EtablissementPossible(const TBaseViVur &ABase, uint32_t AEtablissement,
                           const TypeOrientationEleve &AVoeu) {
    // The test for 0 comes first, so taking the establishment away is accepted without a query,
    // whatever the wish holds.
    return AEtablissement == 0 || ABase.RequetesOrientation->EstEtablissementDuVoeu(
                                      AEtablissement, SiDonne(AVoeu.NumeroOrientation),
                                      SiDonne(AVoeu.NumeroSpecialite), SiDonne(AVoeu.NumeroOption));
}

// Being noreturn lets the functions that return an IResultat end on this call without a return
// statement after it.
[[noreturn]] void NonImplemente(const char *AOperation, uint32_t ALigne) {
    // Supprimer on row 12 gives "non implémenté : Supprimer sur la ligne 12". The operation names
    // hold accented letters, hence fromUtf8.
    throw EOperationNonApplicable(
        ChargerChaineRessourceTraduite(ServicesSuiteNiveauMinimaux_RS_NonImplemente)
            .arg(QString::fromUtf8(AOperation))
            .arg(ALigne));
}

} // namespace

void TServiceRelationNiveauMetaMatiereMinimal::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceMetaMatieresDuNiveau::IID));
}

void TServiceRelationNiveauMetaMatiereMinimal::AffecterNiveauALaMetaMatiere(
    uint32_t ANumeroNiveau, uint32_t ANumeroMetaMatiere, uint32_t &ANumeroCree) {
    TXiRelationNiveauMetaMatiere &liens = *BaseViVur()->XiRelationNiveauMetaMatiere;
    // Starting from the table's default row gives the fields not set here a defined value.
    TypeRelationNiveauMetaMatiere r = liens.Defaut();
    r.NumeroNiveau = ANumeroNiveau;
    r.NumeroMetaMatiere = ANumeroMetaMatiere;
    // The new row's number leaves through the reference; if the creation throws, the caller's
    // variable keeps its former value.
    ANumeroCree = liens.Creer(r);
}

void TServiceRelationNiveauMetaMatiereMinimal::Supprimer(
    uint32_t ANumeroRelationNiveauMetaMatiere) {
    TXiRelationNiveauMetaMatiere &liens = *BaseViVur()->XiRelationNiveauMetaMatiere;
    // The check stands before the deletion so that a number without a row is caught here and not
    // handed to the table's list deletion.
    liens.VerifierExistence(ANumeroRelationNiveauMetaMatiere);
    liens.Supprimer({ANumeroRelationNiveauMetaMatiere});
}

void TServiceRelationEleveServiceMinimal::DefinirProxies() {
    // The leading :: is needed: this class has a member named Creer, which would otherwise hide
    // the global function template.
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationEleveService::IID));
}

void TServiceRelationEleveServiceMinimal::Creer(uint32_t ANumeroEleve,
                                                uint32_t ANumeroRelationPeriodeNotationService,
                                                TypeNote ABonus, uint32_t &ANumeroCree) {
    TXiRelationEleveService &liens = *BaseViVur()->XiRelationEleveService;
    TypeRelationEleveService r = liens.Defaut();
    r.NumeroEleve = ANumeroEleve;
    r.NumeroRelationPeriodeNotationService = ANumeroRelationPeriodeNotationService;
    r.Bonus = ABonus;
    ANumeroCree = liens.Creer(r);
}

void TServiceRelationEleveServiceMinimal::ModifierRelationPeriodeNotationService(
    uint32_t ANumeroRelationEleveService, uint32_t ANumeroRelationPeriodeNotationService) {
    TXiRelationEleveService &liens = *BaseViVur()->XiRelationEleveService;
    // The stored row is read whole and written back with one field changed, so the pupil and the
    // bonus stay as they were.
    TypeRelationEleveService r = liens.GetExistant(ANumeroRelationEleveService);
    r.NumeroRelationPeriodeNotationService = ANumeroRelationPeriodeNotationService;
    liens.Modifier(ANumeroRelationEleveService, r);
}

void TServiceRelationEleveServiceMinimal::Supprimer(uint32_t ANumeroRelationEleveService) {
    TXiRelationEleveService &liens = *BaseViVur()->XiRelationEleveService;
    liens.VerifierExistence(ANumeroRelationEleveService);
    liens.Supprimer({ANumeroRelationEleveService});
}

void TServiceRelationClassePilierDeCompetenceMinimal::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationClassePilierDeCompetence::IID));
}

void TServiceRelationClassePilierDeCompetenceMinimal::Creer(uint32_t ANumeroClasse,
                                                            TypeGenreReferentiel AGenreReferentiel,
                                                            uint32_t ANumeroReferentiel,
                                                            uint32_t ANumeroPalier,
                                                            uint32_t &ANumeroCree) {
    TXiRelationClassePilierDeCompetence &liens = *BaseViVur()->XiRelationClassePilierDeCompetence;
    TypeRelationClassePilierDeCompetence r = liens.Defaut();
    r.NumeroClasse = ANumeroClasse;
    r.GenreReferentiel = AGenreReferentiel;
    r.NumeroReferentiel = ANumeroReferentiel;
    r.NumeroPalier = ANumeroPalier;
    ANumeroCree = liens.Creer(r);
}

TPtr<IResultat> TServiceRelationClassePilierDeCompetenceMinimal::SupprimerTableau(
    std::span<const uint32_t> ATableauRelations, TypeOptionOperationTableau) {
    // An empty list leaves the table untouched. The span is copied into an array because the
    // table's deletion takes one.
    if (!ATableauRelations.empty())
        BaseViVur()->XiRelationClassePilierDeCompetence->Supprimer(
            TCardinalDynArray(ATableauRelations.begin(), ATableauRelations.end()));
    // Null comes back whether rows were deleted or not, so a caller must not read a result from
    // it; the option is not used, a failure leaving as an exception.
    return nullptr;
}

void TServicesSuiteNiveauMinimaux::DefinirProxies() {
    // One object answers four interfaces, so each needs its own proxy; an interface added to the
    // class needs a line here too.
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceMetaMatieresDuProfesseur::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceAppreciationAnnuelle::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceOrientationEleve::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceInfosLivretScolaireEleve::IID));
}

void TServicesSuiteNiveauMinimaux::Supprimer(std::span<const uint32_t> ANumeros) {
    // An empty list asks for nothing and is accepted; the test also protects front(), which is
    // undefined on an empty span. The first number stands for the whole list in the message.
    if (ANumeros.empty()) return;
    NonImplemente("Supprimer (méta-matières du professeur)", ANumeros.front());
}

void TServicesSuiteNiveauMinimaux::Recalculer(uint32_t ANumeroProfesseur) {
    NonImplemente("Recalculer (méta-matières du professeur)", ANumeroProfesseur);
}

void TServicesSuiteNiveauMinimaux::Supprimer(uint32_t ANumero) {
    // This one override serves the single-row deletion of several interfaces, so the message
    // cannot say which kind of row was meant.
    NonImplemente("Supprimer", ANumero);
}

void TServicesSuiteNiveauMinimaux::Modifier(uint32_t ANumeroAppreciationAnnuelle,
                                            TypeAppreciationAnnuelle &) {
    NonImplemente("Modifier (appréciation annuelle)", ANumeroAppreciationAnnuelle);
}

TPtr<IResultat>
TServicesSuiteNiveauMinimaux::ModifierNiveauTableau(std::span<const uint32_t> ATableauInfos,
                                                    uint32_t, TypeOptionOperationTableau) {
    // Nothing to change means no refusal: null is returned, and only a list with rows reaches the
    // exception.
    if (ATableauInfos.empty()) return nullptr;
    NonImplemente("ModifierNiveauTableau (livret scolaire)", ATableauInfos.front());
}

TPtr<IResultat>
TServicesSuiteNiveauMinimaux::SupprimerTableau(std::span<const uint32_t> ATableauInfos,
                                               TypeOptionOperationTableau) {
    if (ATableauInfos.empty()) return nullptr;
    NonImplemente("SupprimerTableau (livret scolaire)", ATableauInfos.front());
}

void TServicesSuiteNiveauMinimaux::ModifierSurModele(uint32_t ANumeroInfos,
                                                     TypeInfosLivretScolaireEleve &) {
    NonImplemente("ModifierSurModele (livret scolaire)", ANumeroInfos);
}

void TServicesSuiteNiveauMinimaux::Modifier(uint32_t ANumeroOrientationEleve,
                                            TypeOrientationEleve &AOrientationEleve,
                                            bool /*AAvecRecuperation: only a new orientation
                                                   recovers its speciality*/) {
    TBaseViVur &b = *BaseViVur();
    TXiOrientationEleve &voeux = *b.XiOrientationEleve;
    // Opened before the row is read, so that the comparison and the writes belong to one
    // transaction. Each successful way out must call Valider itself, as the two early returns do.
    TGardeTransaction garde(OuvrirTransaction());
    TypeOrientationEleve w = voeux.GetExistant(ANumeroOrientationEleve);
    TypeOrientationEleve &r = AOrientationEleve;
    // AOrientationEleve is written whole at the end, so it must carry the stored row's identity
    // and not the caller's.
    r.Ident = w.Ident;
    // Computed now because w takes the new opinion just below, after which the two would always
    // compare equal and no promotion would follow.
    const bool avisChange = r.AvisConseil != w.AvisConseil;
    // The comments are kept even when a choice below is refused.
    if (r.Commentaire != w.Commentaire || r.AvisConseil != w.AvisConseil ||
        r.AvisDetaille != w.AvisDetaille) {
        // These three fields go into the stored copy, not into r, so that this first write lets
        // none of the other requested changes through.
        w.Commentaire = r.Commentaire;
        w.AvisConseil = r.AvisConseil;
        w.AvisDetaille = r.AvisDetaille;
        voeux.Modifier(ANumeroOrientationEleve, w);
    }
    // The next three tests leave r and w with the same orientation, speciality and option, which
    // is why the establishment can then be checked against w.
    if (r.NumeroOrientation != w.NumeroOrientation)
        NonImplemente("Modifier (orientation de l'élève)", ANumeroOrientationEleve);
    if (r.NumeroSpecialite != w.NumeroSpecialite)
        NonImplemente("Modifier (spécialité de l'élève)", ANumeroOrientationEleve);
    if (r.NumeroOption != w.NumeroOption)
        NonImplemente("Modifier (option de l'élève)", ANumeroOrientationEleve);
    // An establishment or a zone ends the change: the other fields stay as stored.
    if (r.NumeroEtablissement != w.NumeroEtablissement) {
        // An establishment that does not fit is passed over without an error and the transaction
        // is still validated. When both establishment and zone differ, the establishment wins:
        // asked for establishment 8 and zone 3, the row takes the zone of 8.
        if (EtablissementPossible(b, r.NumeroEtablissement, w))
            ModifierEtablissementOrientation(ANumeroOrientationEleve, r.NumeroEtablissement);
        garde.Valider();
        return;
    }
    if (r.NumeroZone != w.NumeroZone) {
        ModifierZoneOrientation(ANumeroOrientationEleve, r.NumeroZone);
        garde.Valider();
        return;
    }
    // A favourable opinion promotes the wish when it has just changed; saving an already
    // favourable row again does not. Going from favourable to very favourable counts as a change.
    if (avisChange && EstFavorable(r.AvisConseil)) PromouvoirOrientation(r);
    voeux.Modifier(ANumeroOrientationEleve, r);
    garde.Valider();
}

void TServicesSuiteNiveauMinimaux::ModifierEtablissementOrientation(
    uint32_t ANumeroOrientationEleve, uint32_t ANumeroEtablissement) {
    TBaseViVur &b = *BaseViVur();
    TXiOrientationEleve &voeux = *b.XiOrientationEleve;
    VerifierArticleModifiable(&voeux, ANumeroOrientationEleve);
    ModifierArticle(voeux, ANumeroOrientationEleve, [&](TypeOrientationEleve &W) {
        // The test is made again on the row being modified, since this method does not rely on its
        // caller's check. An unfit establishment becomes 0, and the zone then becomes 0 with it.
        const uint32_t e =
            EtablissementPossible(b, ANumeroEtablissement, W) ? ANumeroEtablissement : 0;
        W.NumeroEtablissement = e;
        W.NumeroZone = e != 0 ? b.XiEtablissement->GetNumeroZone(e) : 0;
    });
}

void TServicesSuiteNiveauMinimaux::ModifierZoneOrientation(uint32_t ANumeroOrientationEleve,
                                                           uint32_t ANumeroZone) {
    TBaseViVur &b = *BaseViVur();
    TXiOrientationEleve &voeux = *b.XiOrientationEleve;
    VerifierArticleModifiable(&voeux, ANumeroOrientationEleve);
    ModifierArticle(voeux, ANumeroOrientationEleve, [&](TypeOrientationEleve &W) {
        // With establishment 8 in zone 2, asking for zone 3 clears the establishment, while asking
        // for zone 2 keeps it. Zone 0 removes the zone alone and leaves the establishment.
        W.NumeroZone = ANumeroZone;
        if (ANumeroZone != 0 && W.NumeroEtablissement != 0 &&
            b.XiEtablissement->GetNumeroZone(W.NumeroEtablissement) != ANumeroZone)
            W.NumeroEtablissement = 0;
    });
}

void TServicesSuiteNiveauMinimaux::PromouvoirOrientation(const TypeOrientationEleve &AVoeu) {
    TXiOrientationEleve &voeux = *BaseViVur()->XiOrientationEleve;
    // A CO_DemandeFamilleT3 wish feeds the council's decision; any other kind feeds its opinion.
    const TypeGenreOrientation genre =
        AVoeu.GenreOrientation == CO_DemandeFamilleT3 ? CO_DecisionConseil : CO_AvisConseil;
    const uint32_t n = voeux.NumeroDeEleveGenreOrdre(AVoeu.NumeroEleve, genre, 1);
    TypeOrientationEleve c = n != 0 ? voeux.GetExistant(n) : voeux.Defaut();
    // A council row that already names an orientation is left alone, so a promotion never
    // overwrites a choice. A row that exists with orientation 0 is filled in place, which avoids a
    // second row of rank 1.
    if (n != 0 && c.NumeroOrientation != 0) return;
    c.NumeroOrientation = AVoeu.NumeroOrientation;
    c.NumeroSpecialite = AVoeu.NumeroSpecialite;
    c.NumeroOption = AVoeu.NumeroOption;
    c.NumeroEtablissement = AVoeu.NumeroEtablissement;
    c.NumeroZone = AVoeu.NumeroZone;
    if (n != 0) {
        voeux.Modifier(n, c);
        return;
    }
    // The pupil, kind and rank are set for a new row only: a row found above was looked up by
    // these same three values.
    c.NumeroEleve = AVoeu.NumeroEleve;
    c.GenreOrientation = genre;
    c.Ordre = 1;
    voeux.Creer(c);
}
