/*
 * Writes and deletes the rows that link a class to a MEF, then asks for the teachers' occupations
 * to be refreshed. The two creators and the single deletion end in MettreAJourOccupations, and the
 * array deletion reaches it through Supprimer. DefinirProxies tells the remote-call layer which
 * table the numbers in the parameters belong to, so a renamed method or parameter must be renamed
 * there too.
 */
#include "services/classes/ServiceRelationClasseMEF.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/NotifieurCSCache.h"

#include "school/base/BaseViVur.h"
#include "school/classes/MEF.h"
#include "school/parametres/ParametresRessources.h"
#include "school/professeurs/Professeur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceRelationClasseMEF::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *relations = base.XiRelationClasseMEF;
    const auto info = InfoServiceInvocableAuto<IServiceRelationClasseMEF>();
    // The model is a whole row, not a number, so its parameter needs a serialiser built on the
    // relation table.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ARelationClasseMEF"),
                                         ::Creer<TSerialisateurParametreArticle>(relations));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", relations);
    LierNumerosArticle(*info, {"Supprimer"}, "ANumeroRelationClasseMEF", relations);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauRelations.Elements", relations);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroClasse", base.XiClasse);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroMEF", base.XiMEF);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

// Does nothing when the weighting cap is off or when the base has no notifier. Callers run it
// after their write, so the refresh is requested on the changed rows; an exception in the write
// skips it.
void TServiceRelationClasseMEF::MettreAJourOccupations() {
    TBaseViVur &base = *BaseViVur();
    if (!base.ParametresRessources->EcretagePonderationActive()) return;
    const TPtr<INotifieurCSCache> notifieur = DiffuseurNotifieurCSCache(base);
    if (!notifieur) return;
    const TCardinalDynArray professeurs =
        base.XiProfesseur->EnsembleNumerosProfesseursReels().Items();
    notifieur->MettreAJourOccupationRessources(TypeGenreRessource::Professeur, professeurs);
}

void TServiceRelationClasseMEF::CreerSurModele(TypeRelationClasseMEF &ARelationClasseMEF,
                                               uint32_t &ANumeroCree) {
    // Set first, so that a creation that throws leaves 0 in the caller's variable.
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiRelationClasseMEF->Creer(ARelationClasseMEF);
    MettreAJourOccupations();
}

void TServiceRelationClasseMEF::Creer(uint32_t ANumeroClasse, uint32_t ANumeroMEF,
                                      uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TXiRelationClasseMEF &relations = *BaseViVur()->XiRelationClasseMEF;
    // Starting from the table's defaults fills the fields that the two numbers below do not set.
    TypeRelationClasseMEF r = relations.Defaut();
    r.NumeroClasse = ANumeroClasse;
    r.NumeroMEF = ANumeroMEF;
    ANumeroCree = relations.Creer(r);
    MettreAJourOccupations();
}

void TServiceRelationClasseMEF::Supprimer(uint32_t ANumeroRelationClasseMEF) {
    TXiRelationClasseMEF &relations = *BaseViVur()->XiRelationClasseMEF;
    // Checked before the deletion: a number refused here causes neither a deletion nor a refresh.
    relations.VerifierExistence(ANumeroRelationClasseMEF);
    relations.Supprimer({ANumeroRelationClasseMEF});
    MettreAJourOccupations();
}

TPtr<IResultat>
TServiceRelationClasseMEF::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                            TypeOptionOperationTableau AOption) {
    // Going through Supprimer repeats the check and the refresh for the rows in turn: deleting
    // three rows asks for three refreshes.
    return ParcourirTableau([&](uint32_t N) { Supprimer(N); }, ATableauRelations, AOption,
                            CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiRelationClasseMEF, false);
}
