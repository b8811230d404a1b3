/*
 * Links teachers to resource absences by creating and deleting rows of one relation table. A row
 * holds the two numbers, and its own number is what Supprimer and SupprimerTableau take, not the
 * teacher's or the absence's. SupprimerTableau runs Supprimer on the lines it is given, so the
 * existence check applies there too.
 */
#include "services/absences/ServiceRelationAbsenceRessourceProf.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/enseignements/RelationAbsenceRessourceProf.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceRelationAbsenceRessourceProf::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceRelationAbsenceRessourceProf>();
    // Creer carries three numbers from three different tables, hence one binding for each
    // parameter.
    LierNumerosArticle(*info, {"Creer"}, "ANumeroAbsenceRessource", base.XiAbsenceRessource);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroProf", base.XiProfesseur);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", base.XiRelationAbsenceRessourceProf);
    LierNumerosArticle(*info, {"Supprimer"}, "ANumeroRelationAbsenceRessourceProf",
                       base.XiRelationAbsenceRessourceProf);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauArticles.Elements",
                       base.XiRelationAbsenceRessourceProf);
    // The :: picks the free template; the member Creer would hide it here.
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationAbsenceRessourceProf::Creer(uint32_t ANumeroAbsenceRessource,
                                                 uint32_t ANumeroProf, uint32_t &ANumeroCree) {
    TXiRelationAbsenceRessourceProf &table = *BaseViVur()->XiRelationAbsenceRessourceProf;
    // The default row supplies whatever the two assignments below do not set.
    TypeRelationAbsenceRessourceProf r = table.Defaut();
    r.NumeroAbsenceRessource = ANumeroAbsenceRessource;
    r.NumeroProf = ANumeroProf;
    ANumeroCree = table.Creer(r);
}

void TServiceRelationAbsenceRessourceProf::Supprimer(uint32_t ANumeroRelationAbsenceRessourceProf) {
    TXiRelationAbsenceRessourceProf &table = *BaseViVur()->XiRelationAbsenceRessourceProf;
    // Stands before the deletion so that an unknown number is reported by this check and does not
    // reach Supprimer on the table.
    table.VerifierExistence(ANumeroRelationAbsenceRessourceProf, false);
    table.Supprimer({ANumeroRelationAbsenceRessourceProf});
}

TPtr<IResultat>
TServiceRelationAbsenceRessourceProf::SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                                       TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t ALigne) { Supprimer(ALigne); }, ATableauArticles, AOption,
        CreerResultatOperationTableau<TResultatBaseSuppressionTableauPartielle>(false),
        BaseViVur()->XiRelationAbsenceRessourceProf, false);
}
