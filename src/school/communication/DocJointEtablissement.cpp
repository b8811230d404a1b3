#include "school/communication/DocJointEtablissement.h"

#include "core/socle/Format.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/RepertoireGenreIndividu.h"

using namespace Qt::StringLiterals;

TXiDocJointEtablissement_Base::TXiDocJointEtablissement_Base(TXiFichierExterne &AFichiers,
                                                             TXiPersonnel &APersonnels,
                                                             TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiDocJointEtablissement"_s), FFichiers(AFichiers),
      FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
    FIndexProprietaire =
        CreerIndex(true, {u"GenreProprietaire"_s, u"NumeroProprietaire"_s,
                          u"LienExterne.LibellePublie"_s, u"LienExterne.AdressePhysique"_s});
    FIndexFichier = CreerIndex(false, {u"LienExterne.NumeroFichierExterne"_s});
    Referencements().ProposerIndex(*FIndexProprietaire);
    Referencements().ProposerIndex(*FIndexFichier);
}

void TXiDocJointEtablissement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"LienExterne.NumeroFichierExterne"_s}, &FFichiers, true);
    DeclarerReferenceAuteur(*this, u"NumeroProprietaire"_s, u"GenreProprietaire"_s, true,
                            {GIA_Personnel, GIA_Professeur});
}

void TXiDocJointEtablissement::DefinirBase(TBaseXi *ABase) {
    TXiDocJointEtablissement_Base::DefinirBase(ABase);
    FInformationApplication = ObtenirInformationApplication(*this);
}

uint32_t TXiDocJointEtablissement::NumeroDocument(TypeGenreIndividuAuteur AGenre,
                                                  uint32_t AProprietaire, const QString &ALibelle,
                                                  const QString &AAdresse) const {
    TypeDocJointEtablissement cle{};
    cle.GenreProprietaire = AGenre;
    cle.NumeroProprietaire = AProprietaire;
    cle.LienExterne.LibellePublie = ALibelle;
    cle.LienExterne.AdressePhysique = AAdresse;
    return FIndexProprietaire->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiDocJointEtablissement::DocumentsDeProprietaire(uint32_t AProprietaire,
                                                  TypeGenreIndividuAuteur AGenre) const {
    TypeDocJointEtablissement cle{};
    cle.GenreProprietaire = AGenre;
    cle.NumeroProprietaire = AProprietaire;
    return FIndexProprietaire->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiDocJointEtablissement::DocumentsDeProprietaireEtLibelle(
    TypeGenreIndividuAuteur AGenre, uint32_t AProprietaire, const QString &ALibelle) const {
    TypeDocJointEtablissement cle{};
    cle.GenreProprietaire = AGenre;
    cle.NumeroProprietaire = AProprietaire;
    cle.LienExterne.LibellePublie = ALibelle;
    return FIndexProprietaire->NumerosDeCle(&cle, 3);
}

QString TXiDocJointEtablissement::DossierDeProprietaire(TypeGenreIndividuAuteur AGenre,
                                                        uint32_t AProprietaire) const {
    TypeGenreIndividu genre;
    uint32_t ident;
    switch (AGenre) {
    case GIA_Professeur:
        genre = GI_Professeur;
        ident = FProfesseurs.IdentDeNumero(AProprietaire);
        break;
    case GIA_Personnel:
        genre = GI_Personnel;
        ident = FPersonnels.IdentDeNumero(AProprietaire);
        break;
    default: return QString();
    }
    // The other per-person folders of the base are named after the country of distribution.
    const TypePaysDistribution pays =
        FInformationApplication ? FInformationApplication->PaysDistribution() : FRANCE;
    return Format(u"%s%s%d%s"_s, NomRepertoireGenreIndividu(genre, pays), u"\\"_s, int64_t(ident),
                  u"\\"_s);
}

QString TXiDocJointEtablissement::DossierDeDocument(uint32_t ANumero) const {
    const TypeDocJointEtablissement *d = Get(ANumero);
    return d ? DossierDeProprietaire(d->GenreProprietaire, d->NumeroProprietaire) : QString();
}

QString TXiDocJointEtablissement::LibelleDocument(uint32_t ANumero) const {
    const TypeDocJointEtablissement *d = Get(ANumero);
    return d ? d->LienExterne.LibellePublie : QString();
}

bool TXiDocJointEtablissement::EstUnFichier(uint32_t ANumero) const {
    const TypeDocJointEtablissement *d = Get(ANumero);
    return d && d->LienExterne.EstUnFichier();
}

TypeNatureLienExterne TXiDocJointEtablissement::NatureDocument(uint32_t ANumero) const {
    const TypeDocJointEtablissement *d = Get(ANumero);
    return d ? d->LienExterne.NatureDocument : DJ_Fichier;
}

TypeLienExterne TXiDocJointEtablissement::LienExterne(uint32_t ANumero) const {
    const TypeDocJointEtablissement *d = Get(ANumero);
    return d ? d->LienExterne : TypeLienExterne{};
}

QString LibellesDocumentsJoints(const TXiDocJointEtablissement &ADocuments,
                                const TCardinalDynArray &ANumeros) {
    QString r;
    for (const uint32_t n : ANumeros) {
        const QString libelle = ADocuments.LibelleDocument(n);
        if (r.isEmpty())
            r = libelle;
        else
            r += u",\r"_s + libelle;
    }
    qsizetype debut = 0, fin = r.size();
    while (debut < fin && r[debut].unicode() <= 32) ++debut;
    while (fin > debut && r[fin - 1].unicode() <= 32) --fin;
    return r.mid(debut, fin - debut);
}
