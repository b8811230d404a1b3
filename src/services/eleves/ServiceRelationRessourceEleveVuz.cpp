#include "services/eleves/ServiceRelationRessourceEleveVuz.h"

#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/eleves/PartiesEleve.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesPartiesLiees.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <set>

namespace {
using G = TypeGenreRessource;
} // namespace

void TServiceRelationRessourceEleveVuz::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *relations = base.XiRelationRessourceEleve;
    const auto info = InfoServiceInvocableAuto<IServiceRelationRessourceEleveVuz>();
    QList<TXiClientServeur_ *> ressources;
    for (int32_t g = 0; g < NombreGenresRessource; ++g)
        ressources.append(TableDeGenreRessource(base, G(g)));
    TInfoMethodeServiceInvocable *creer = info->GetMethodeDeNom(QStringLiteral("CreerAvecDates"));
    creer->AffecterSerialisateurParametre(QStringLiteral("ANumeroRessource"),
                                          ::Creer<TSerialisateurNumeroEtGenreArticle>(ressources));
    creer->AjouterCouplage(QStringLiteral("ANumeroRessource"), QStringLiteral("AGenreRessource"));
    LierNumerosArticle(*info, {"CreerAvecDates"}, "ANumeroEleve", base.XiEleve);
    LierNumerosArticle(*info, {"CreerAvecDates"}, "ANumeroCree", relations);
    LierNumerosArticle(*info, {"Modifier", "Detruire"}, "ANumeroRelationRessourceEleve", relations);
    info->GetMethodeDeNom(QStringLiteral("Modifier"))
        ->AffecterSerialisateurParametre(QStringLiteral("ARelationRessourceEleve"),
                                         ::Creer<TSerialisateurParametreArticle>(relations));
    LierNumerosArticle(*info, {"DetruireTableau"}, "ATableauRelationsRessourceEleve.Elements",
                       relations);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationRessourceEleveVuz::ReconstruireSiPartitionnee(uint32_t AClasse,
                                                                   uint32_t AEleve) {
    TBaseViVur &base = *BaseViVur();
    if (base.XiPartition->PartitionEleveDeLaClasse(AClasse) != 0)
        ReconstruirePartieEleve(base, AClasse, AEleve);
}

void TServiceRelationRessourceEleveVuz::RafraichirPartiesLiees(uint32_t APartie) {
    InvaliderPartiesLieesDeLaPartie(*BaseViVur(), APartie);
}

void TServiceRelationRessourceEleveVuz::CreerAvecDates(
    uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroEleve,
    const TDateTime &ADateDebut, const TDateTime &ADateFin, uint32_t &ANumeroCree) {
    TBaseViVur &base = *BaseViVur();
    TypeRelationRessourceEleve r = base.XiRelationRessourceEleve->Defaut();
    r.GenreRessource = AGenreRessource;
    r.NumeroRessource = ANumeroRessource;
    r.NumeroEleve = ANumeroEleve;
    r.DateDebut = ADateDebut;
    r.DateFin = ADateFin;
    ANumeroCree = base.XiRelationRessourceEleve->Creer(r);
    if (AGenreRessource == G::Classe) ReconstruireSiPartitionnee(ANumeroRessource, ANumeroEleve);
    if (AGenreRessource == G::PartieDivision) RafraichirPartiesLiees(ANumeroRessource);
    if (AGenreRessource == G::Classe) {
        const uint32_t filiere = base.XiClasse->GetNumeroFiliere(ANumeroRessource);
        if (filiere != 0 && base.XiEleve->GetNumeroFiliere(ANumeroEleve) == 0)
            DonnerService<IServiceEleve>(base)->ModifierNumeroFiliere(ANumeroEleve, filiere);
    }
}

void TServiceRelationRessourceEleveVuz::Modifier(
    uint32_t ANumeroRelationRessourceEleve, TypeRelationRessourceEleve &ARelationRessourceEleve) {
    TXiRelationRessourceEleve &relations = *BaseViVur()->XiRelationRessourceEleve;
    const TypeRelationRessourceEleve avant = relations.GetExistant(ANumeroRelationRessourceEleve);
    ARelationRessourceEleve.Ident = avant.Ident;
    relations.Modifier(ANumeroRelationRessourceEleve, ARelationRessourceEleve);
    std::set<uint32_t> classes;
    const TypeRelationRessourceEleve &apres = ARelationRessourceEleve;
    for (const TypeRelationRessourceEleve *r : {&avant, &apres})
        if (r->GenreRessource == G::Classe &&
            BaseViVur()->XiPartition->PartitionEleveDeLaClasse(r->NumeroRessource) != 0)
            classes.insert(r->NumeroRessource);
    for (const uint32_t c : classes)
        ReconstruirePartieEleve(*BaseViVur(), c, ARelationRessourceEleve.NumeroEleve);
    if (ARelationRessourceEleve.GenreRessource == G::PartieDivision)
        RafraichirPartiesLiees(ARelationRessourceEleve.NumeroRessource);
}

void TServiceRelationRessourceEleveVuz::Detruire(uint32_t ANumeroRelationRessourceEleve) {
    TXiRelationRessourceEleve &relations = *BaseViVur()->XiRelationRessourceEleve;
    VerifierArticleSupprimable(&relations, ANumeroRelationRessourceEleve);
    const TypeRelationRessourceEleve r = relations.GetExistant(ANumeroRelationRessourceEleve);
    if (r.GenreRessource == G::PartieDivision) RafraichirPartiesLiees(r.NumeroRessource);
    relations.Supprimer({ANumeroRelationRessourceEleve});
    if (r.GenreRessource == G::Classe) ReconstruireSiPartitionnee(r.NumeroRessource, r.NumeroEleve);
}

TPtr<IResultat> TServiceRelationRessourceEleveVuz::DetruireTableau(
    std::span<const uint32_t> ATableauRelationsRessourceEleve, TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t ARelation) { Detruire(ARelation); }, ATableauRelationsRessourceEleve, AOption,
        CreerResultatModificationTableauPartielle(false), BaseViVur()->XiRelationRessourceEleve);
}
