#include "services/identifiants/ServiceIdSourceIdentifiant.h"

#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesEtablissementBase.h"
#include "school/synchro/IdSourceIdentifiant.h"
#include "school/tables/Codage.h"

#include "core/numerique/Mathematique.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

namespace {

bool IdentifiantVide(const TypeLoginChiffre &AIdentifiant) {
    return AIdentifiant.FValeurChiffree.isEmpty() || AIdentifiant.ValeurEnClair().isEmpty();
}

void AjouterOctets(QByteArray &AOctets, uint32_t AValeur, int ANombre) {
    for (int i = 0; i < ANombre; ++i) AOctets.append(char((AValeur >> (8 * i)) & 0xFF));
}

} // namespace

void TServiceIdSourceIdentifiant::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceIdSourceIdentifiant>();
    LierNumerosArticle(*info,
                       {"Creer", "CreerOuModifier", "AffecterIdsSourceIdentifiant",
                        "AffecterIdentifiant", "NeJamaisRapprocher",
                        "PreparerIdentifiantsDeRessourcesPourPartenaire"},
                       "ANumeroSourceIdentifiant", base.XiSourceIdentifiant);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", base.XiIdSourceIdentifiant);
    LierNumerosArticle(*info, {"ModifierIdentifiant", "Supprimer"}, "ANumeroIdSourceIdentifiant",
                       base.XiIdSourceIdentifiant);
    LierNumerosArticle(*info, {"AffecterIdsSourceIdentifiant"},
                       "ATableauNumerosAvecIDObsoletes.Elements", base.XiIdSourceIdentifiant);
    static const char *const champs[] = {
        "AffectationsProfesseur",     "AffectationsGroupe",    "AffectationsClasse",
        "AffectationsPartieDivision", "AffectationsSalle",     "AffectationsEleve",
        "AffectationsResponsable",    "AffectationsPersonnel", "AffectationsMatiere",
        "AffectationsPartition",      "AffectationsMateriel",  "AffectationsMaitreDeStage",
        "AffectationsInspecteur"};
    for (int g = 0; g < int(std::size(champs)); ++g) {
        const QByteArray chemin =
            QByteArray("AAffectations.") + champs[g] + ".Elements.NumeroRessource";
        // A genre whose table is still pending passes its numbers through.
        if (TXiClientServeur_ *table =
                base.XiDeGenreRessourceSourceIdentifiant(TypeGenreRessourceSourceIdentifiant(g)))
            LierNumerosArticle(*info, {"AffecterIdsSourceIdentifiant"}, chemin.constData(), table);
    }
    // The resources travel as rows of the table their genre names.
    const auto coupler = [&](const char *AMethode, const char *AChemin) {
        TInfoMethodeServiceInvocable *m = info->GetMethodeDeNom(QString::fromLatin1(AMethode));
        m->AffecterSerialisateurParametre(
            QString::fromLatin1(AChemin),
            ::Creer<TSerialisateurNumeroEtGenreArticle>(
                base.Association().TablesDeGenre<TypeGenreRessourceSourceIdentifiant>()));
        m->AjouterCouplage(QString::fromLatin1(AChemin), QStringLiteral("AGenreRessource"));
    };
    for (const char *m : {"Creer", "CreerOuModifier", "AffecterIdentifiant", "NeJamaisRapprocher"})
        coupler(m, "ANumeroRessource");
    coupler("PreparerIdentifiantsDeRessourcesPourPartenaire", "ATableauRessources.Elements");
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceIdSourceIdentifiant::Creer(uint32_t ANumeroRessource,
                                        TypeGenreRessourceSourceIdentifiant AGenreRessource,
                                        uint32_t ANumeroSourceIdentifiant,
                                        const TypeLoginChiffre &AIdentifiant,
                                        uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TypeIdSourceIdentifiant r{};
    r.GenreRessource = AGenreRessource;
    r.NumeroRessource = ANumeroRessource;
    r.NumeroSourceIdentifiant = ANumeroSourceIdentifiant;
    r.Identifiant = AIdentifiant;
    r.JamaisRapproche = false;
    ANumeroCree = BaseViVur()->XiIdSourceIdentifiant->Creer(r);
}

void TServiceIdSourceIdentifiant::CreerOuModifier(
    uint32_t ANumeroRessource, TypeGenreRessourceSourceIdentifiant AGenreRessource,
    uint32_t ANumeroSourceIdentifiant, const TypeLoginChiffre &AIdentifiant) {
    if (ANumeroRessource == 0 || ANumeroSourceIdentifiant == 0 || IdentifiantVide(AIdentifiant))
        return;
    const uint32_t n = BaseViVur()->XiIdSourceIdentifiant->NumeroDeRessource(
        ANumeroSourceIdentifiant, AGenreRessource, ANumeroRessource);
    if (n != 0) {
        ModifierIdentifiant(n, AIdentifiant);
        return;
    }
    uint32_t cree = 0;
    Creer(ANumeroRessource, AGenreRessource, ANumeroSourceIdentifiant, AIdentifiant, cree);
}

void TServiceIdSourceIdentifiant::ModifierIdentifiant(uint32_t ANumeroIdSourceIdentifiant,
                                                      const TypeLoginChiffre &AIdentifiant) {
    TXiIdSourceIdentifiant &ids = *BaseViVur()->XiIdSourceIdentifiant;
    VerifierArticleModifiable(&ids, ANumeroIdSourceIdentifiant);
    ModifierArticle(ids, ANumeroIdSourceIdentifiant, [&](TypeIdSourceIdentifiant &R) {
        R.Identifiant = AIdentifiant;
        R.JamaisRapproche = false;
    });
}

void TServiceIdSourceIdentifiant::AffecterIdsSourceIdentifiant(
    uint32_t ANumeroSourceIdentifiant, bool AEffacerTousLesIdAvantAffectations,
    std::span<const uint32_t> ATableauNumerosAvecIDObsoletes,
    const TypeRecAffectationsIdRessourcesSourceIdentifiantParGenre &AAffectations) {
    TGardeTransaction transaction(OuvrirTransaction());
    if (AEffacerTousLesIdAvantAffectations)
        for (const uint32_t id :
             BaseViVur()->XiIdSourceIdentifiant->IdentifiantsDeSource(ANumeroSourceIdentifiant))
            Supprimer(id);
    else
        for (const uint32_t id : ATableauNumerosAvecIDObsoletes) Supprimer(id);
    const auto parGenre = AffectationsParGenre(AAffectations);
    for (size_t g = 0; g < parGenre.size(); ++g)
        for (const TypeAffectationIdSourceIdentifiantDUnGenre &a : parGenre[g])
            CreerOuModifier(a.NumeroRessource, TypeGenreRessourceSourceIdentifiant(g),
                            ANumeroSourceIdentifiant, a.Identifiant);
    transaction.Valider();
}

void TServiceIdSourceIdentifiant::Supprimer(uint32_t ANumeroIdSourceIdentifiant) {
    TXiIdSourceIdentifiant &ids = *BaseViVur()->XiIdSourceIdentifiant;
    VerifierArticleSupprimable(&ids, ANumeroIdSourceIdentifiant);
    ids.Supprimer({ANumeroIdSourceIdentifiant});
}

void TServiceIdSourceIdentifiant::AffecterIdentifiant(
    uint32_t ANumeroSourceIdentifiant, uint32_t ANumeroRessource,
    TypeGenreRessourceSourceIdentifiant AGenreRessource, const TypeLoginChiffre &AIdentifiant,
    bool ASupprimerAffectationAvant) {
    TGardeTransaction transaction(OuvrirTransaction());
    if (ASupprimerAffectationAvant && !IdentifiantVide(AIdentifiant))
        if (const uint32_t ancien = BaseViVur()->XiIdSourceIdentifiant->NumeroDIdentifiant(
                AIdentifiant, ANumeroSourceIdentifiant, AGenreRessource))
            Supprimer(ancien);
    CreerOuModifier(ANumeroRessource, AGenreRessource, ANumeroSourceIdentifiant, AIdentifiant);
    transaction.Valider();
}

void TServiceIdSourceIdentifiant::NeJamaisRapprocher(
    uint32_t ANumeroSourceIdentifiant, uint32_t ANumeroRessource,
    TypeGenreRessourceSourceIdentifiant AGenreRessource) {
    TXiIdSourceIdentifiant &ids = *BaseViVur()->XiIdSourceIdentifiant;
    TGardeTransaction transaction(OuvrirTransaction());
    const TypeLoginChiffre vide = TypeLoginChiffre::Create(QString());
    uint32_t n = ids.NumeroDeRessource(ANumeroSourceIdentifiant, AGenreRessource, ANumeroRessource);
    if (n == 0) Creer(ANumeroRessource, AGenreRessource, ANumeroSourceIdentifiant, vide, n);
    VerifierArticleModifiable(&ids, n);
    ModifierArticle(ids, n, [&](TypeIdSourceIdentifiant &R) {
        R.Identifiant = vide;
        R.JamaisRapproche = true;
    });
    transaction.Valider();
}

uint32_t TServiceIdSourceIdentifiant::PreparerIdentifiantsDeRessourcesPourPartenaire(
    uint32_t ANumeroSourceIdentifiant, std::span<const uint32_t> ATableauRessources,
    TypeGenreRessourceSourceIdentifiant AGenreRessource) {
    TBaseViVur &base = *BaseViVur();
    TXiIdSourceIdentifiant &ids = *base.XiIdSourceIdentifiant;
    uint32_t dernier = 0;
    bool crcCalcule = false;
    uint32_t crc = 0;
    for (const uint32_t ressource : ATableauRessources) {
        if (AGenreRessource == RP_Professeur && !base.XiProfesseur->EstProfesseurReel(ressource))
            continue;
        dernier = ids.NumeroDeRessource(ANumeroSourceIdentifiant, AGenreRessource, ressource);
        if (dernier != 0) continue;
        if (!crcCalcule) {
            crc = TMethodesMathematique::Crc32(
                base.RequetesEtablissementBase->NumeroRNEPrincipal().toUtf8(), 0xFFFFFFFFu);
            crcCalcule = true;
        }
        QByteArray octets;
        AjouterOctets(octets, crc, 4);
        AjouterOctets(octets, ids.SauverEtat().DernierIdent + 1, 4);
        AjouterOctets(octets, uint32_t(TCustomCodage::TirageUniforme(0x10000)), 2);
        const QString texte = QString::fromLatin1(octets.toHex().toUpper());
        Creer(ressource, AGenreRessource, ANumeroSourceIdentifiant, TypeLoginChiffre::Create(texte),
              dernier);
    }
    return dernier;
}
