#pragma once

#include <Eigen/Sparse>

#include <complex>

// Storage types of the complex-valued systems: compressed columns and dense vectors.
typedef std::complex<double> FEMComplex;
typedef Eigen::SparseMatrix<FEMComplex, Eigen::ColMajor, int> FEMComplexMatrix;
typedef Eigen::Matrix<FEMComplex, Eigen::Dynamic, 1> FEMComplexVector;
